#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// What the files in content/sounds describe; docs/sound.md explains each key. Times are seconds, frequencies hertz,
// gains decibels and intervals semitones.
namespace packer::sounds {

/// The pitch at which instruments are written.
inline constexpr float kMiddleC = 261.626f;

/// Values that a parameter passes through, evenly spaced in time. Empty means that the parameter is unused.
using Sweep = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise, Rumble, Crackle };

struct Modulation {
    float rate = 0;
    float depth = 0;
};

/// One generator with its filters and envelope.
struct Tone {
    Wave wave = Wave::Sine;
    Sweep frequency{kMiddleC};
    /// Frequency ratios sounded together.
    std::vector<float> partials{1};
    /// How much faster the higher partials die, as those of a struck body do.
    float damping = 0;
    /// Time that the frequency's sweep takes; 0 for the whole tone.
    float glide = 0;

    Modulation fm;
    Modulation vibrato;
    Modulation tremolo;
    float jitter = 0;
    float breath = 0;

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.707f;
    std::string vowels;
    float throat = 1;
    float drive = 0;

    float attack = 0.001f;
    float hold = 0;
    float decay = 0.2f;
    /// When above 0, the envelope is one smooth arch of this length.
    float swell = 0;
    /// Holds for the length of the note that plays it.
    bool sustain = false;
};

struct Note {
    float step = 0;
    float steps = 1;
    /// Above middle C.
    float semitones = 0;
    float gain = 0;
};

struct Repeat {
    int count = 1;
    float every = 0;
    float scatter = 0;
    float vary = 0;
    float rise = 0;
    float fade = 0;
};

struct Recipe;

/// A tone or another recipe, placed in a sound once, repeatedly or as notes.
struct Layer {
    /// Null when the layer sounds its own tone.
    const Recipe* use = nullptr;
    Tone tone;

    float at = 0;
    float gain = 0;
    float pan = 0;
    float pitch = 1;
    float stretch = 1;
    Repeat repeat;
    std::vector<Note> notes;
};

struct Reverb {
    float mix = 0;
    float seconds = 1;
};

struct Recipe {
    std::string name;
    /// The file it stands in, by its place among the files that were read.
    std::size_t file = 0;
    /// That file and the files of all that it builds on.
    std::set<std::size_t> filesNeeded;

    std::vector<Layer> layers;
    float pitch = 1;
    float stretch = 1;
    /// The length of a step of the notes.
    float step = 0.125f;
    float drive = 0;
    Reverb reverb;
    float loudness = -18;
    /// When above 0 the sound is exactly this long, and what rings past the end is heard at the start.
    float loop = 0;
    bool stereo = false;

    /// A part only serves other recipes and gives no clip.
    bool IsPart() const { return name.starts_with('_'); }
};

}  // namespace packer::sounds
