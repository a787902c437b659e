#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace engine {

/// A sound in memory. Its name is the one it was authored under, in whatever case it was asked for.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";
    /// Reads 16-bit PCM, mono or stereo. Throws for anything else.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes);

    /// The samples of two channels alternate.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);

    /// In seconds.
    float Length() const;

private:
    friend class AudioDevice;

    std::vector<std::int16_t> samples;
    int channels;
    int sampleRate;
};

}  // namespace engine
