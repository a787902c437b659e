/*
 * Lets the vorbisfile library decode a sound straight from memory into 16-bit samples. The library
 * pulls bytes through the callbacks of MemoryFile, which share one position in the caller's bytes.
 * Reader and library state live together on the heap, because the library keeps a pointer to the
 * source.
 */
#include "engine/audio/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct MemoryFile {
    static std::size_t Read(void* to, std::size_t size, std::size_t count, void* self) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        // Near the end fewer bytes are copied, and at the end none, which the library takes as the
        // end of the file.
        const std::size_t copied = file.bytes.copy(static_cast<char*>(to), size * count, file.position);
        file.position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        const ogg_int64_t size = std::ssize(file.bytes);
        const ogg_int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_END ? size : Tell(self);
        // The position may equal the size but not pass it, or the copy in Read would throw.
        file.position = std::clamp<ogg_int64_t>(origin + offset, 0, size);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }

    std::string_view bytes;
    std::size_t position = 0;
};

}  // namespace

struct VorbisReader::State {
    MemoryFile source;
    OggVorbis_File file;
};

VorbisReader::VorbisReader(std::string_view bytes) : state(std::make_unique<State>()) {
    state->source.bytes = bytes;
    // There is no close callback, as the bytes belong to the caller.
    const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
    if (ov_open_callbacks(&state->source, &state->file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
}

VorbisReader::~VorbisReader() {
    // Runs before the members go, while the source that the library points to still exists.
    ov_clear(&state->file);
}

int VorbisReader::Channels() const {
    return ov_info(&state->file, 0)->channels;
}

int VorbisReader::SampleRate() const {
    return static_cast<int>(ov_info(&state->file, 0)->rate);
}

std::size_t VorbisReader::SampleCount() const {
    // The library counts per channel, so 1000 in stereo make 2000 here; its negative error codes
    // become 0.
    return std::max<ogg_int64_t>(ov_pcm_total(&state->file, -1), 0) * Channels();
}

std::string VorbisReader::Title() const {
    const char* title = vorbis_comment_query(ov_comment(&state->file, 0), "TITLE", 0);
    return title ? title : "";
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    std::size_t written = 0;
    bool justRewound = false;
    while (written < samples.size()) {
        const std::span room = samples.subspan(written);
        // One call may give far less than the room offered, hence the loop around it.
        const long bytes =
            ov_read(&state->file, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size_bytes()),
                    /*bigendianp=*/0, sizeof(std::int16_t), /*sgned=*/1, nullptr);
        if (bytes > 0) {
            written += bytes / sizeof(std::int16_t);
        } else if (!loop || justRewound || ov_pcm_seek(&state->file, 0) != 0) {
            break;
        }
        justRewound = bytes <= 0;
    }
    return written;
}

}  // namespace engine
