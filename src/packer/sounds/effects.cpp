/*
 * Works on sounds as plain sample buffers, changing them in place: distortion, reverb, trimming,
 * looping, filtering and levelling. Peak and Loudness measure, and the others build on them;
 * MatchLevel alternates measuring, scaling and limiting. Functions that take several channels
 * expect at least one, and the limiter and the loudness meter size their work by the first, so the
 * channels should be equally long.
 */
#include "packer/sounds/effects.h"

#include <algorithm>
#include <array>

namespace packer::sounds {
namespace {

/// Keeps feedback from decaying into denormal numbers, which are very slow.
constexpr float kDenormalGuard = 1e-12f;

// A ring buffer: `position` marks the oldest sample, which is also the next to be overwritten.
// Reading Oldest before Push gives a delay of exactly `length` samples. The length must be at
// least 1.
class Delay {
public:
    explicit Delay(std::size_t length = 1) : line(length) {}

    float Oldest() const { return line[position]; }

    void Push(float value) {
        line[position] = value;
        if (++position == line.size()) position = 0;
    }

    // An all-pass: it smears a click over time but keeps its energy. An input of 1 returns -0.6 at
    // once, then 1 - 0.6 * 0.6 = 0.64 when it leaves the line.
    float Diffuse(float input) {
        const float delayed = Oldest();
        const float stored = input + 0.6f * delayed;
        Push(stored);
        return delayed - 0.6f * stored;
    }

private:
    Signal line;
    std::size_t position = 0;
};

float Peak(const Channels& channels) {
    float peak = 0;
    // The qualification is needed: a plain `Peak` would find only this overload for channels.
    for (const Signal& signal : channels) peak = std::max(peak, sounds::Peak(signal));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

/// Lets every dip of the gains recover no faster than `seconds`, in the order of the range.
template <class Iterator>
void Recover(Iterator begin, Iterator end, float seconds, bool loops) {
    const float rate = 1 / (seconds * kSampleRate);
    float gain = 1;
    // In a loop the second pass starts with the gain left at the end, so a dip near the seam goes
    // on recovering at the beginning.
    for (int pass = 0; pass < (loops ? 2 : 1); ++pass) {
        for (Iterator at = begin; at != end; ++at) *at = gain = std::min(*at, gain + (1 - gain) * rate);
    }
}

void Limit(Channels& channels, bool loops) {
    // One gain curve for all channels, so that limiting one side does not shift the balance. A
    // sample at twice the ceiling asks for 0.5.
    Signal gains(channels[0].size(), 1);
    for (const Signal& signal : channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) {
            if (std::abs(signal[i]) > kCeiling) gains[i] = std::min(gains[i], kCeiling / std::abs(signal[i]));
        }
    }
    Recover(gains.begin(), gains.end(), 0.012f, loops);
    // Run backwards, the recovery becomes a descent that begins before the peak. Both passes only
    // lower gains, so the peaks stay under the ceiling.
    Recover(gains.rbegin(), gains.rend(), 0.001f, loops);
    for (Signal& signal : channels) {
        for (std::size_t i = 0; i < gains.size(); ++i) signal[i] *= gains[i];
    }
}

}  // namespace

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalise(Signal& signal) {
    if (const float peak = Peak(signal); peak > 0) Scale(signal, 1 / peak);
}

void Drive(Signal& signal, float amount) {
    if (amount <= 0) return;
    // Makes `amount` mean the same for quiet and loud input. With 2, the peak becomes 2 / sqrt(5),
    // about 0.89; the curve stays below 1.
    Normalise(signal);
    for (float& sample : signal) {
        const float driven = sample * amount;
        sample = driven / std::sqrt(1 + driven * driven);
    }
}

void AddReverb(Signal& signal, Reverb reverb, int side) {
    if (reverb.mix <= 0) return;

    // Eight delays of unrelated lengths that feed each other through a reflection matrix.
    constexpr std::size_t kLines = 8;
    constexpr std::array<std::size_t, kLines> kLengths{1031, 1327, 1523, 1871, 2053, 2311, 2699, 3119};
    std::array<Delay, kLines> lines;
    std::array<float, kLines> feedback{};
    std::array<float, kLines> dulled{};
    for (std::size_t n = 0; n < kLines; ++n) {
        // Another side gets other lengths, so the channels' echoes differ: side 1 turns 1031 into
        // 1077.
        const std::size_t length = kLengths[n] + side * (46 + 14 * n);
        lines[n] = Delay(length);
        // Spreads a loss of 60 dB over `reverb.seconds`: for 2 seconds, a line of 0.05 seconds
        // loses 1.5 dB a round.
        feedback[n] = FromDecibels(-60 * static_cast<float>(length) / (reverb.seconds * kSampleRate));
    }
    std::array diffusers{Delay(142), Delay(379), Delay(557 + 31 * side)};
    Filter bassCut;
    bassCut.Tune(160, 0.6f);

    signal.resize(signal.size() + ToSamples(reverb.seconds));
    for (float& sample : signal) {
        float input = bassCut.Run(sample + kDenormalGuard).high + kDenormalGuard;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);

        float sum = 0;
        float wet = 0;
        for (std::size_t n = 0; n < kLines; ++n) {
            // A low-pass in the loop: high tones fade faster than low ones.
            dulled[n] += 0.55f * (lines[n].Oldest() * feedback[n] - dulled[n]);
            sum += dulled[n];
            wet += n % 2 == 0 ? dulled[n] : -dulled[n];
        }
        // A second loop, because the sum needs every line's oldest sample before Push overwrites
        // any. Subtracting a quarter of the sum keeps the energy: a lone 1 becomes 0.75 and seven
        // times -0.25.
        for (std::size_t n = 0; n < kLines; ++n) {
            lines[n].Push(dulled[n] - sum * 2 / kLines + (n % 4 < 2 ? input : -input));
        }
        sample += reverb.mix * 0.4f * wet;
    }
}

void TrimTail(Channels& channels) {
    const float audible = Peak(channels) * FromDecibels(-52);
    std::size_t length = 1;
    for (const Signal& signal : channels) {
        std::size_t end = signal.size();
        while (end > length && std::abs(signal[end - 1]) <= audible) --end;
        length = std::max(length, end);
    }
    // Under four samples the fade is 0 and the loop that divides by it does not run. Silence is
    // cut to one sample.
    const std::size_t fade = std::min(length / 4, ToSamples(0.03f));
    for (Signal& signal : channels) {
        signal.resize(length);
        for (std::size_t i = 0; i < fade; ++i) signal[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

void WrapAround(Signal& signal, std::size_t length) {
    // With length 4, sample 9 is added to sample 1, so a tail may span several loops.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void RemoveSubsonics(Signal& signal) {
    Filter filter;
    filter.Tune(32, 0.707f);
    // Room for the filter to ring out.
    signal.resize(signal.size() + ToSamples(0.05f));
    for (float& sample : signal) sample = filter.Run(sample + kDenormalGuard).high;
}

float Loudness(const Channels& channels) {
    constexpr std::size_t kBlock = kSampleRate / 100;
    constexpr std::size_t kWindowBlocks = 20;

    // Blocks of 10 ms; the extra one takes an incomplete end.
    Signal energies(channels[0].size() / kBlock + 1);
    for (const Signal& signal : channels) {
        Filter weighting;
        weighting.Tune(120, 0.5f);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const float heard = weighting.Run(signal[i] + kDenormalGuard).high;
            energies[i / kBlock] += heard * heard;
        }
    }
    double window = 0;
    double loudest = 1e-12;
    for (std::size_t block = 0; block < energies.size(); ++block) {
        window += energies[block];
        if (block >= kWindowBlocks) window -= energies[block - kWindowBlocks];
        loudest = std::max(loudest, window);
    }
    // The loudest 200 ms count. A shorter sound is still divided by the full window, and so
    // measures quieter.
    return static_cast<float>(10 * std::log10(loudest / (kBlock * kWindowBlocks * channels.size())));
}

void MatchLevel(Channels& channels, float loudness, bool loops) {
    // Limiting costs some level, which a second round wins back.
    for (const float mostOvershoot : {2.0f, 1.4f}) {
        const float peak = Peak(channels);
        if (peak <= 0) return;
        // Caps the gain so that the peak passes the ceiling at most twofold, then 1.4-fold, which
        // bounds how hard the limiter must work; the wanted loudness may therefore not be reached.
        const float gain = std::min(FromDecibels(loudness - Loudness(channels)), mostOvershoot * kCeiling / peak);
        for (Signal& signal : channels) Scale(signal, gain);
        if (peak * gain <= kCeiling) return;
        Limit(channels, loops);
    }
}

}  // namespace packer::sounds
