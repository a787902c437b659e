#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

/// A sound in memory. Its name is the one it was authored under, in whatever case it was asked for.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".sound";
    /// Reads a 16-bit WAV file or an Ogg Vorbis one, mono or stereo. Throws for anything else.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes);

    /// The samples of two channels alternate.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
    /// Keeps an Ogg Vorbis file, to be decoded as it plays. Throws if it is damaged.
    explicit AudioClip(std::string vorbisFile);

    /// In seconds.
    float Length() const;

private:
    friend class AudioDevice;

    // One of these two holds the sound.
    std::vector<std::int16_t> samples;
    std::string vorbis;

    std::size_t sampleCount = 0;
    int channels = 0;
    int sampleRate = 0;
};

}  // namespace engine
