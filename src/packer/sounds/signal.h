/*
 * Gives the synthesis its common ground: sample buffers, conversions of units, a repeatable hash
 * and noise, and a filter. Noise and Filter carry state from one call to the next, so the order of
 * calls shapes the result.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace packer::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = std::numbers::pi_v<float>;

using Signal = std::vector<float>;
/// One signal, or left and right of equal length.
using Channels = std::vector<Signal>;

// Rounds to the nearest sample, so 1.2 seconds give 52920. The result is unsigned, so the time
// must not be negative.
inline std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}
inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// FNV-1a, which is the same with every compiler.
inline std::uint64_t Hash(std::string_view text, std::uint64_t hash = 14695981039346656037u) {
    for (const unsigned char letter : text) hash = (hash ^ letter) * 1099511628211u;
    return hash;
}

/// White noise from -1 to 1 that repeats for a seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed) {}

    // Uses the upper half of the state, since the low bits of such a generator repeat after short
    // periods.
    float Next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<float>(static_cast<std::int32_t>(state >> 32)) / 2147483648.0f;
    }

private:
    std::uint64_t state;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    // Needed before the first Run. The cap of 0.45, or 19845 Hz, keeps the tangent away from its
    // pole at half the sample rate. The filter's state is left alone, so it can be retuned in
    // mid-signal.
    void Tune(float frequency, float resonance) {
        const float warped = std::tan(kPi * std::fmin(frequency / kSampleRate, 0.45f));
        loss = 1 / resonance;
        a1 = 1 / (1 + warped * (warped + loss));
        a2 = warped * a1;
        a3 = warped * a2;
    }

    Output Run(float input) {
        const float difference = input - lowState;
        const float band = a1 * bandState + a2 * difference;
        const float low = lowState + a2 * bandState + a3 * difference;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The three outputs add up to the input.
        return {low, loss * band, input - loss * band - low};
    }

private:
    float loss = 1;
    float a1 = 0;
    float a2 = 0;
    float a3 = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace packer::sounds
