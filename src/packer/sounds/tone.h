#pragma once

#include "packer/sounds/recipe.h"
#include "packer/sounds/signal.h"

namespace packer::sounds {

/// The letters that `Tone::vowels` may hold.
inline constexpr std::string_view kVowels = "aeiou";

/// How a tone or a recipe is played this time.
struct Playing {
    /// Factor on all frequencies.
    float pitch = 1;
    /// Factor on all times.
    float stretch = 1;
    /// The length of the note, for tones that sustain.
    float noteSeconds = 0;
};

/// The result has a peak of 1, so that a layer's gain means the same for every kind of tone.
Signal RenderTone(const Tone& tone, Playing playing, Noise& noise);

}  // namespace packer::sounds
