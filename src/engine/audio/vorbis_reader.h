#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Decodes an Ogg Vorbis file piece by piece.
class VorbisReader {
public:
    /// The bytes must outlast the reader. Throws if they are no such file.
    explicit VorbisReader(std::string_view bytes);
    ~VorbisReader();

    int Channels() const;
    int SampleRate() const;
    /// Of all channels together.
    std::size_t SampleCount() const;
    std::string Title() const;

    /// Gives the number of samples written, which falls short only at the end of a sound that does not loop.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
