/*
 * Renders one tone to a single signal. RenderTone takes the length from the envelope, PitchContour
 * works out the frequency for each block, Generate fills the signal with the chosen wave, and the
 * vowels, filters, drive and envelope then change it in place. Frequencies travel as turns per
 * sample and phases as turns from 0 to 1, so the waves need no sample rate. The contour draws its
 * noise before the wave does, and that order is part of the sound.
 */
#include "packer/sounds/tone.h"

#include <algorithm>
#include <array>

#include "packer/sounds/effects.h"

namespace packer::sounds {
namespace {

/// Sweeps and modulations move once in this many samples.
constexpr std::size_t kBlock = 32;
/// A decay ends 60 dB down.
constexpr float kDecayExponent = -6.908f;

constexpr std::size_t kFormants = 4;
constexpr std::array<float, kFormants> kFormantGains{1, -0.7f, 0.4f, -0.2f};
// One row for each letter of kVowels, in the same order, because Speak finds the row by the
// letter's place there.
constexpr float kFormantFrequencies[kVowels.size()][kFormants]{{760, 1180, 2550, 3400},
                                                               {520, 1820, 2500, 3450},
                                                               {300, 2200, 2950, 3600},
                                                               {480, 820, 2500, 3300},
                                                               {320, 720, 2300, 3200}};

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Moves by equal intervals, not by equal hertz, which is how the ear hears an even glide.
float At(const Sweep& sweep, float progress) {
    // The sweep must not be empty. Halfway through {200, 800} this gives 200 * 4^0.5 = 400.
    // Progress beyond 1 stays at the last value, as after a glide that is shorter than its tone.
    const float position = progress * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

/// The sine of an angle given in turns, good to about -60 dB.
float Sine(float turns) {
    // Brings the angle to within half a turn of 0; 0.75 becomes -0.25. The added 64 keeps the
    // number positive, since the cast rounds towards zero, so angles must stay above -64.5.
    turns -= static_cast<float>(static_cast<int>(turns + 64.5f) - 64);
    const float parabola = 8 * turns - 16 * turns * std::abs(turns);
    // Bends the parabola towards the sine and leaves its peak at 1. At an eighth of a turn 0.75
    // becomes 0.708, where the true value is 0.707.
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

/// A saw whose jump is rounded over one sample, against aliasing.
float Saw(float phase, float advance) {
    float value = 2 * phase - 1;
    // Both corrections reach the value 0 at the jump, so the wave passes through the middle there.
    if (phase < advance) {
        const float t = 1 - phase / advance;
        value += t * t;
    } else if (phase > 1 - advance) {
        const float t = (phase - 1) / advance + 1;
        value -= t * t;
    }
    return value;
}

// Drops whole turns, for phases that are not negative: 1.3 becomes 0.3.
float Wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

/// The tone's frequency in turns per sample, for each block.
Signal PitchContour(const Tone& tone, Playing playing, std::size_t length, Noise& noise) {
    // The added sample prevents a division by zero when a short glide rounds to none.
    const std::size_t glide = tone.glide > 0 ? ToSamples(tone.glide * playing.stretch) + 1 : length;
    // One entry more than the full blocks, for the samples left over: 100 samples need 4.
    Signal contour(length / kBlock + 1);
    float wander = 0;
    for (std::size_t block = 0; block < contour.size(); ++block) {
        const std::size_t start = block * kBlock;
        // Noise smoothed into a slow drift. It is drawn even without jitter, so turning jitter on
        // does not shift the noise that follows.
        wander += 0.06f * (noise.Next() * 8 - wander);
        const float vibrato = tone.vibrato.depth * Sine(tone.vibrato.rate * Fraction(start, kSampleRate));
        const float bend = FromSemitones(vibrato + tone.jitter * wander);
        contour[block] = At(tone.frequency, Fraction(start, glide)) * playing.pitch * bend / kSampleRate;
    }
    return contour;
}

void AddPartial(Signal& signal, const Tone& tone, const Signal& contour, float ratio, float phase) {
    const float overtone = std::max(ratio, 1.0f);
    const float length = static_cast<float>(signal.size());
    // The loss for each sample. Over the whole tone a partial falls 60 dB for each octave above
    // the base, times the damping: a ratio of 4 at a damping of 1 loses 120 dB. Ratios up to 1
    // lose nothing.
    const float loss = std::exp(kDecayExponent * tone.damping * std::log2(overtone) / length);
    float level = 1 / std::sqrt(overtone);
    float modulatorPhase = 0;
    for (std::size_t i = 0; i < signal.size() && level > 1e-4f; ++i) {
        const float advance = contour[i / kBlock] * ratio;
        // Silent while too close to half the sample rate, where it would alias. The loop goes on,
        // because a falling sweep may bring the partial back into range.
        if (advance > 0.45f) continue;

        float value = 0;
        if (tone.wave == Wave::Saw) {
            value = Saw(phase, advance);
        } else if (tone.wave == Wave::Square) {
            // Two saws half a turn apart differ by a square wave: -1 in the first half of the turn
            // and 1 in the second.
            value = Saw(phase, advance) - Saw(Wrap(phase + 0.5f), advance);
        } else if (tone.wave == Wave::Triangle) {
            value = 4 * std::abs(phase - 0.5f) - 1;
        } else if (tone.fm.depth > 0) {
            // The modulation fades with the square of the time left, to a quarter at the halfway
            // point, so the tone starts bright and ends pure. Dividing by 2 pi turns the depth
            // from radians into turns.
            const float left = 1 - static_cast<float>(i) / length;
            value = Sine(phase + tone.fm.depth / (2 * kPi) * left * left * Sine(modulatorPhase));
            modulatorPhase = Wrap(modulatorPhase + advance * tone.fm.rate);
        } else {
            value = Sine(phase);
        }
        signal[i] += value * level;
        level *= loss;
        phase = Wrap(phase + advance);
    }
}

/// A burst of noise that circles in a delay of one period and loses its treble on each round.
void Pluck(Signal& signal, float advance, Noise& noise) {
    // The averaging below delays by another half sample, which is taken off here to stay in tune.
    // For 441 Hz the period is 100 samples: 99.5 here, and 100 on average with the loop.
    const float period = std::max(1 / advance - 0.5f, 2.0f);
    const auto whole = static_cast<std::size_t>(period);
    const float part = period - static_cast<float>(whole);
    float burst = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The loop reads back as far as `whole + 2` samples, so that many must be filled first.
        if (i < whole + 2) {
            burst += 0.4f * (noise.Next() - burst);
            signal[i] = 0.6f * burst + 0.4f * Sine(Fraction(i, whole + 2));
        } else {
            signal[i] = 0.5f * ((1 - part) * signal[i - whole] + signal[i - whole - 1] + part * signal[i - whole - 2]);
        }
    }
}

/// Tiny bursts at random moments; the contour gives how often.
void Crackle(Signal& signal, const Signal& contour, Noise& noise) {
    float level = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The size of the noise is spread evenly from 0 to 1, so it falls below the contour with
        // just that probability: a frequency of 20 gives about 20 bursts a second.
        if (std::abs(noise.Next()) < contour[i / kBlock]) level = 0.2f + 0.8f * std::abs(noise.Next());
        signal[i] = level * noise.Next();
        // The small addend keeps the level from sinking into denormal numbers, which are slow on
        // many processors.
        level = level * 0.975f + 1e-6f;
    }
}

void Generate(Signal& signal, const Tone& tone, const Signal& contour, Noise& noise) {
    switch (tone.wave) {
        case Wave::Noise:
            for (float& sample : signal) sample = noise.Next();
            break;
        case Wave::Rumble: {
            float level = 0;
            for (float& sample : signal) sample = level = level * 0.985f + 0.12f * noise.Next();
            break;
        }
        case Wave::Crackle: Crackle(signal, contour, noise); break;
        // Takes the first block's pitch only, so a plucked tone does not follow a sweep or
        // vibrato.
        case Wave::Pluck: Pluck(signal, contour[0], noise); break;
        default:
            for (const float ratio : tone.partials) {
                // Several partials start at random phases, so that their peaks do not pile up at
                // the start. The factor keeps the phase below 1.
                const float phase = tone.partials.size() > 1 ? std::abs(noise.Next()) * 0.999f : 0;
                AddPartial(signal, tone, contour, ratio, phase);
            }
    }
    if (tone.breath > 0) {
        for (float& sample : signal) sample += tone.breath * noise.Next();
    }
}

void ApplyFilter(Signal& signal, const Sweep& sweep, float pitch, float resonance, float Filter::Output::*output) {
    if (sweep.empty()) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A single value is tuned once, a sweep at each block.
        const bool retune = i % kBlock == 0 && (i == 0 || sweep.size() > 1);
        // The cutoff moves with the pitch, so a transposed tone keeps its colour.
        if (retune) filter.Tune(At(sweep, Fraction(i, signal.size())) * pitch, resonance);
        signal[i] = filter.Run(signal[i]).*output;
    }
}

/// Shapes the signal as a mouth does that moves through the vowels.
void Speak(Signal& signal, const std::string& vowels, float scale) {
    if (vowels.empty()) return;
    std::array<Sweep, kFormants> paths;
    for (const char vowel : vowels) {
        for (std::size_t n = 0; n < kFormants; ++n) paths[n].push_back(kFormantFrequencies[kVowels.find(vowel)][n]);
    }
    std::array<Filter, kFormants> filters;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float voice = 0;
        for (std::size_t n = 0; n < kFormants; ++n) {
            // Four band filters run side by side, each following one formant from vowel to vowel,
            // spread evenly over the signal.
            if (i % (4 * kBlock) == 0) filters[n].Tune(At(paths[n], Fraction(i, signal.size())) * scale, 5.0f + 2 * n);
            voice += kFormantGains[n] * filters[n].Run(signal[i]).band;
        }
        signal[i] = voice;
    }
}

void ApplyTremolo(Signal& signal, Modulation tremolo) {
    if (tremolo.depth <= 0) return;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The factor swings between 1 - depth and 1, so tremolo only ever makes the tone quieter.
        signal[i] *= 1 - tremolo.depth * (0.5f - 0.5f * Sine(tremolo.rate * Fraction(i, kSampleRate)));
    }
}

void ApplySwell(Signal& signal) {
    // Half a turn of the sine, which rises from 0 to 1 in the middle and falls back.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= Sine(0.5f * Fraction(i, signal.size()));
}

// The signal must be at least as long as the decay, and the decay at least one sample; RenderTone
// sees to both. An attack of 0 skips the first loop and its division.
void ApplyEnvelope(Signal& signal, std::size_t attack, std::size_t decay) {
    for (std::size_t i = 0; i < attack; ++i) signal[i] *= Fraction(i, attack);
    const float loss = std::exp(kDecayExponent / static_cast<float>(decay));
    float level = 1;
    for (std::size_t i = signal.size() - decay; i < signal.size(); ++i) signal[i] *= level *= loss;
}

}  // namespace

Signal RenderTone(const Tone& tone, Playing playing, Noise& noise) {
    const float attackSeconds = tone.attack * playing.stretch;
    // The attack counts as part of the note: a note of 0.5 seconds with an attack of 0.1 is held
    // for 0.4, and its decay rings on after that.
    const float sustained = tone.sustain ? std::max(playing.noteSeconds - attackSeconds, 0.0f) : 0;
    const std::size_t attack = ToSamples(attackSeconds);
    const std::size_t hold = ToSamples(tone.hold * playing.stretch + sustained);
    const std::size_t decay = ToSamples(tone.decay * playing.stretch) + 1;

    Signal signal(tone.swell > 0 ? ToSamples(tone.swell * playing.stretch) + 1 : attack + hold + decay);
    Generate(signal, tone, PitchContour(tone, playing, signal.size(), noise), noise);
    ApplyTremolo(signal, tone.tremolo);
    // A higher voice comes from a smaller throat, but not in proportion.
    Speak(signal, tone.vowels, std::sqrt(playing.pitch) / tone.throat);
    ApplyFilter(signal, tone.bandpass, playing.pitch, tone.resonance, &Filter::Output::band);
    // Driven before the lowpass, which can then soften the overtones that the drive adds.
    Drive(signal, tone.drive);
    ApplyFilter(signal, tone.lowpass, playing.pitch, tone.resonance, &Filter::Output::low);
    ApplyFilter(signal, tone.highpass, playing.pitch, 0.707f, &Filter::Output::high);
    if (tone.swell > 0) {
        ApplySwell(signal);
    } else {
        ApplyEnvelope(signal, attack, decay);
    }
    // Comes last, so that a layer's gain sets the peak, whatever the filters and the envelope did
    // to the level.
    Normalise(signal);
    return signal;
}

}  // namespace packer::sounds
