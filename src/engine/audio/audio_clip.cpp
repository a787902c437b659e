/*
 * Makes clips from sound files in memory. An Ogg file is kept compressed and only its properties
 * are read; a WAV file is taken apart by FindChunk, which serves at each level of nesting, and its
 * samples are copied out. Input that does not fit is refused by throwing, so a clip that Decode
 * returns has samples and at most two channels.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/audio/vorbis_reader.h"

namespace engine {
namespace {

constexpr std::size_t kTagBytes = 4;
constexpr std::size_t kHeaderBytes = 8;

// Lowest byte first: 0x44 0xAC gives 0xAC44, or 44100. `size` is at most 4.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw std::runtime_error("the sound is cut short");
    std::uint32_t number = 0;
    for (std::size_t i = size; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// The body of the first chunk with that tag; empty when there is none.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
    for (std::size_t at = 0; at < chunks.size();) {
        const std::size_t size = ReadNumber(chunks, at + kTagBytes, 4);
        // `ReadNumber` has checked that the 8 header bytes are there, so the subtraction cannot
        // wrap.
        if (size > chunks.size() - at - kHeaderBytes) throw std::runtime_error("the sound is cut short");
        if (chunks.substr(at, kTagBytes) == tag) return chunks.substr(at + kHeaderBytes, size);
        // Chunks start at even offsets: a body of 5 bytes is followed by 1 of padding, a step of
        // 14.
        at += kHeaderBytes + size + size % 2;
    }
    return {};
}

std::string_view ReadTitle(std::string_view chunks) {
    const std::string_view list = FindChunk(chunks, "LIST");
    if (!list.starts_with("INFO")) return {};
    const std::string_view title = FindChunk(list.substr(kTagBytes), "INAM");
    return title.substr(0, title.find('\0'));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes) {
    if (bytes.starts_with("OggS")) return std::make_shared<AudioClip>(std::string(bytes));

    const std::string_view form = FindChunk(bytes, "RIFF");
    if (!form.starts_with("WAVE")) throw std::runtime_error("not a WAV file");
    const std::string_view chunks = form.substr(kTagBytes);

    const std::string_view format = FindChunk(chunks, "fmt ");
    // An absent format chunk is empty, so this first read throws.
    const bool isPcm = ReadNumber(format, 0, 2) == 1;
    const std::uint32_t channels = ReadNumber(format, 2, 2);
    const std::uint32_t sampleRate = ReadNumber(format, 4, 4);
    const std::uint32_t bits = ReadNumber(format, 14, 2);
    if (!isPcm || bits != 16 || channels < 1 || channels > 2 || sampleRate < 1000 || sampleRate > 192000) {
        throw std::runtime_error("a sound must be 16-bit PCM, mono or stereo");
    }

    const std::string_view data = FindChunk(chunks, "data");
    // A stereo frame takes 4 bytes, and data that ends within a frame is refused.
    if (data.empty() || data.size() % (2 * channels) != 0) throw std::runtime_error("the sound lacks samples");
    std::vector<std::int16_t> samples(data.size() / 2);
    // The file stores samples lowest byte first, so a plain copy needs a machine that does too.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(samples.data(), data.data(), data.size());

    auto clip = std::make_shared<AudioClip>(std::move(samples), channels, sampleRate);
    clip->name = ReadTitle(chunks);
    return clip;
}

// The count reads the member, since the parameter has been moved from.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : samples(std::move(samples)), sampleCount(this->samples.size()), channels(channels), sampleRate(sampleRate) {}

AudioClip::AudioClip(std::string vorbisFile) : vorbis(std::move(vorbisFile)) {
    const VorbisReader reader(vorbis);
    name = reader.Title();
    sampleCount = reader.SampleCount();
    channels = reader.Channels();
    sampleRate = reader.SampleRate();
    if (channels > 2) throw std::runtime_error("a sound must be mono or stereo");
    if (sampleCount == 0) throw std::runtime_error("the sound lacks samples");
}

float AudioClip::Length() const {
    // Samples are counted over all channels: 88200 in stereo at 44100 last 1 second.
    return static_cast<float>(sampleCount) / static_cast<float>(channels * sampleRate);
}

}  // namespace engine
