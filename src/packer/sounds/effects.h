#pragma once

#include "packer/sounds/recipe.h"
#include "packer/sounds/signal.h"

namespace packer::sounds {

/// No sample of a finished sound is larger: -1.5 dB, which leaves room for the player's resampling.
inline constexpr float kCeiling = 0.84f;

float Peak(const Signal& signal);

/// Scales the peak to 1. Silence stays silence.
void Normalise(Signal& signal);

/// Rounds off the peaks; 1 is gentle, 10 is torn. An amount of 0 does nothing.
void Drive(Signal& signal, float amount);

/// Adds a room, and lengthens the signal by its tail. Two sides give two different rooms, and so width.
void AddReverb(Signal& signal, Reverb reverb, int side);

/// Cuts off the inaudible end and fades what is left to zero.
void TrimTail(Channels& channels);

/// Adds all that lies past `length` onto the start.
void WrapAround(Signal& signal, std::size_t length);

/// Takes out any offset and the rumble below hearing.
void RemoveSubsonics(Signal& signal);

/// The level in decibels of the loudest fifth of a second, with the bass discounted as the ear does.
float Loudness(const Channels& channels);

/// Brings the sound to a loudness, as far as that goes without crushing it, and keeps it under the ceiling.
void MatchLevel(Channels& channels, float loudness, bool loops);

}  // namespace packer::sounds
