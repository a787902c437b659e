/*
 * Renders a recipe by recursion. Mix sends each layer through PlaceRepeats or PlaceNotes, these
 * get each sounding from RenderOnce, and that calls Mix again when the layer uses another recipe.
 * Synthesise then finishes the outermost mix, and EncodeWave turns finished channels into bytes.
 * One noise generator runs through the whole recursion, so a change in the order or number of
 * draws changes all that is rendered after it.
 */
#include "packer/sounds/synthesiser.h"

#include <algorithm>
#include <map>
#include <utility>

#include "packer/sounds/effects.h"
#include "packer/sounds/tone.h"

namespace packer::sounds {
namespace {

Channels Mix(const Recipe& recipe, Playing playing, std::size_t channelCount, Noise& noise);

/// One sounding of a layer, with a peak of 1.
Signal RenderOnce(const Layer& layer, Playing playing, Noise& noise) {
    playing.pitch *= layer.pitch;
    playing.stretch *= layer.stretch;
    if (!layer.use) return RenderTone(layer.tone, playing, noise);

    // A used recipe is mixed to one channel, which the outer layer then pans. Its own loudness,
    // loop and stereo settings play no part here.
    Signal signal = std::move(Mix(*layer.use, playing, 1, noise)[0]);
    Normalise(signal);
    return signal;
}

void Place(Channels& mix, const Signal& signal, float seconds, float decibels, float pan) {
    const std::size_t start = ToSamples(seconds);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        // The squares of the two shares add up to 2 at every pan, which keeps the power even: the
        // centre gives 1 and 1, the far right 0 and 1.41.
        const float share = mix.size() == 1 ? 1 : std::sqrt(side == 0 ? 1 - pan : 1 + pan);
        const float gain = FromDecibels(decibels) * share;
        mix[side].resize(std::max(mix[side].size(), start + signal.size()));
        for (std::size_t i = 0; i < signal.size(); ++i) mix[side][start + i] += gain * signal[i];
    }
}

void PlaceRepeats(Channels& mix, const Layer& layer, Playing playing, Noise& noise) {
    const Repeat& repeat = layer.repeat;
    for (int index = 0; index < repeat.count; ++index) {
        const auto turn = static_cast<float>(index);
        // The first sounding is on time. Scatter is at most 1, so the second can come no earlier
        // than the first, and the time stays at or after `layer.at`.
        const float late = index == 0 ? 0 : repeat.scatter * noise.Next();
        Playing varied = playing;
        // With a rise of 2, the third sounding is 4 semitones up, give or take the random part.
        varied.pitch *= FromSemitones(repeat.rise * turn + repeat.vary * noise.Next());
        Place(mix, RenderOnce(layer, varied, noise), (layer.at + (turn + late) * repeat.every) * playing.stretch,
              layer.gain - repeat.fade * turn, layer.pan);
    }
}

void PlaceNotes(Channels& mix, const Layer& layer, float step, Playing playing, Noise& noise) {
    // Music repeats few notes many times, so each is rendered once.
    std::map<std::pair<float, float>, Signal> rendered;
    for (const Note& note : layer.notes) {
        // The key leaves out the note's gain, which is applied on placing. A new key starts with
        // an empty signal, which marks it as not yet rendered.
        Signal& signal = rendered[{note.semitones, note.steps}];
        if (signal.empty()) {
            const float seconds = note.steps * step * playing.stretch;
            signal =
                RenderOnce(layer, {playing.pitch * FromSemitones(note.semitones), playing.stretch, seconds}, noise);
        }
        const float touch = 0.8f * noise.Next();
        Place(mix, signal, (layer.at + note.step * step) * playing.stretch, layer.gain + note.gain + touch, layer.pan);
    }
}

Channels Mix(const Recipe& recipe, Playing playing, std::size_t channelCount, Noise& noise) {
    playing.pitch *= recipe.pitch;
    playing.stretch *= recipe.stretch;

    Channels mix(channelCount);
    for (const Layer& layer : recipe.layers) {
        if (layer.notes.empty()) {
            PlaceRepeats(mix, layer, playing, noise);
        } else {
            PlaceNotes(mix, layer, recipe.step, playing, noise);
        }
    }
    for (std::size_t side = 0; side < mix.size(); ++side) {
        // Driven before the room is added, so the reverb's tail is not distorted.
        Drive(mix[side], recipe.drive);
        AddReverb(mix[side], recipe.reverb, static_cast<int>(side));
    }
    return mix;
}

// Lowest byte first: 44100 in two bytes is 44 AC in hexadecimal.
std::string LittleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// RIFF chunks are padded to an even length, but the size does not count the padding. The tag must
// have four characters.
std::string Chunk(const char* tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

}  // namespace

Channels Synthesise(const Recipe& recipe) {
    Noise noise(Hash(recipe.name));
    Channels channels = Mix(recipe, {}, recipe.stereo ? 2 : 1, noise);

    const bool loops = recipe.loop > 0;
    for (Signal& signal : channels) {
        RemoveSubsonics(signal);
        // The loop is stretched like its contents, so that the notes still fit it: 4 seconds at a
        // stretch of 0.5 become 2.
        if (loops) WrapAround(signal, ToSamples(recipe.loop * recipe.stretch));
    }
    // A loop keeps its end, since a fade there would be heard at the seam.
    if (!loops) TrimTail(channels);
    MatchLevel(channels, recipe.loudness, loops);
    return channels;
}

std::string EncodeWave(const Channels& channels, const std::string& name) {
    const std::size_t frameBytes = 2 * channels.size();
    std::string samples;
    samples.reserve(channels[0].size() * frameBytes);
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Signal& signal : channels) {
            // Samples must lie within -1 to 1 to fit 16 bits; one at 0.84 becomes 27524.
            const auto sample = static_cast<std::int16_t>(signal[i] * 32767);
            samples += static_cast<char>(sample);
            samples += static_cast<char>(sample >> 8);
        }
    }
    constexpr int kPcm = 1;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(channels.size(), 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                               LittleEndian(16, 2);
    const std::string title = "INFO" + Chunk("INAM", name + '\0');
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("LIST", title) + Chunk("data", samples));
}

}  // namespace packer::sounds
