/*
 * Unpacks zip archives into a folder and reads single entries into memory, using libzip. UnZip
 * maps each stored name to a target with TargetOf and streams the entry to disk through Extract
 * and CopyData, while Read applies a size limit and returns the bytes. Handles are held by
 * unique_ptr with Closer, so early returns release them.
 */
#include "data/install/un_zip_class.h"

#include <unistd.h>
#include <zip.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace {

using engine::Log;

constexpr std::size_t kBufferSize = 2048;

// Turns a C closing function into a stateless deleter. The function's result is dropped, so write
// errors have to be noticed before the handle closes, as CopyData does with its flush.
template <auto kClose>
struct Closer {
    void operator()(auto* handle) const { kClose(handle); }
};

/// Nothing for a name that could lead out of `root`.
std::optional<std::string> TargetOf(const std::string& root, std::string_view name, std::string_view exclude) {
    if (name.starts_with('/') || name.find("..") != std::string_view::npos) return std::nullopt;

    const std::vector<std::string> pieces = engine::Split(name, '/');
    std::string folders;
    // The last piece is left out of the loop, so `exclude` removes folders but not a file of the
    // same name. Empty pieces vanish too: "a//b.cfg" becomes "a/b.cfg".
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!pieces[i].empty() && pieces[i] != exclude) folders += pieces[i] + '/';
    }
    return engine::Files::Below(root, folders + pieces.back());
}

// A count of 0 ends the entry and a negative one is an error. Each block is written as a single
// item, so a short write returns 0 and fails. At the end fflush must precede fsync, which does not
// see data still in the stdio buffer.
bool CopyData(zip_file_t* entry, std::FILE* file) {
    std::array<char, kBufferSize> buffer;
    // The last read fails when the entry's checksum is wrong.
    while (const zip_int64_t count = zip_fread(entry, buffer.data(), buffer.size())) {
        if (count < 0 || std::fwrite(buffer.data(), count, 1, file) != 1) return false;
    }
    // The tag that follows vouches for this file, so it must be on the disk first.
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

bool Extract(zip_t* archive, zip_int64_t index, const std::string& target) {
    const std::unique_ptr<zip_file_t, Closer<zip_fclose>> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return false;

    const int descriptor = engine::Files::CreateForWriting(target);
    const std::unique_ptr<std::FILE, Closer<std::fclose>> file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    if (!file) {
        // fdopen takes over the descriptor only when it succeeds; after a failure it must be
        // closed here.
        if (descriptor >= 0) close(descriptor);
        return false;
    }
    if (CopyData(entry.get(), file.get())) return true;
    // Removes the partial file, so that it cannot be taken for an installed one.
    engine::Files::Remove(target);
    return false;
}

}  // namespace

bool UnZipClass::UnZip(const std::string& ZippedFile, const std::string& TargetFile, std::string_view exclude) {
    const std::unique_ptr<zip_t, Closer<zip_discard>> archive(zip_open(ZippedFile.c_str(), ZIP_RDONLY, nullptr));
    if (!archive) {
        Log::Error("Cannot open the archive {}", ZippedFile);
        return false;
    }

    // A failed entry does not stop the loop: the others are still unpacked, and the result turns
    // false.
    bool complete = true;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* const storedName = zip_get_name(archive.get(), index, 0);
        const std::string_view name = storedName ? storedName : "";
        // Entries for folders carry no data and are passed over.
        if (name.ends_with('/')) continue;

        const std::optional<std::string> target = TargetOf(TargetFile, name, exclude);
        if (!target || !Extract(archive.get(), index, *target)) {
            Log::Error("Cannot unpack \"{}\" from {}", name, ZippedFile);
            complete = false;
        }
    }
    return complete;
}

std::optional<std::string> UnZipClass::Read(const std::string& ZippedFile, const std::string& name, std::size_t limit) {
    const std::unique_ptr<zip_t, Closer<zip_discard>> archive(zip_open(ZippedFile.c_str(), ZIP_RDONLY, nullptr));
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size counts only if libzip marks it as valid. It is held against the limit before the
    // buffer is allocated.
    if (!archive || zip_stat(archive.get(), name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > limit) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, Closer<zip_fclose>> entry(zip_fopen_index(archive.get(), stat.index, 0));
    if (!entry) return std::nullopt;
    std::string bytes(stat.size, '\0');
    zip_uint64_t got = 0;
    // One read may return fewer bytes than asked for. An end before the stated size gives nothing.
    while (got < stat.size) {
        const zip_int64_t count = zip_fread(entry.get(), bytes.data() + got, stat.size - got);
        if (count <= 0) return std::nullopt;
        got += static_cast<zip_uint64_t>(count);
    }
    // The checksum is checked once the end has been read.
    char beyond = 0;
    // A result of 1 means that the entry is longer than stated, and a negative one that reading
    // failed; both are refused.
    if (zip_fread(entry.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}
