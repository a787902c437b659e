/*
 * Builds a zip archive in memory with libzip and returns its bytes. `Zip` writes into a growable
 * memory source, gives each entry the same date, closes the archive to have it written, and only
 * then reads the source back through `BytesOf`. A failing step throws through `Check`, and the
 * owning pointers release what was open.
 */
#include "packer/archive.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace packer {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("an archive cannot be made");
}

/// Archives store local time, so the same local date gives the same bytes in every zone.
void SetFixedDate(zip_t* archive, zip_int64_t entry) {
    std::tm date{};
    date.tm_year = 100;
    date.tm_mday = 1;
    // A negative value lets `mktime` work out by itself whether daylight saving applies.
    date.tm_isdst = -1;
    // The add functions return a negative index on failure, so it is tested before the cast would
    // turn it into a huge one.
    Check(entry >= 0 && zip_file_set_mtime(archive, static_cast<zip_uint64_t>(entry), std::mktime(&date), 0) == 0);
}

std::string BytesOf(zip_source_t* memory) {
    zip_stat_t facts;
    Check(zip_source_stat(memory, &facts) == 0 && zip_source_open(memory) == 0);
    std::string bytes(facts.size, '\0');
    const zip_int64_t count = zip_source_read(memory, bytes.data(), bytes.size());
    // Closing comes before the check, so a short read does not leave the source open.
    zip_source_close(memory);
    Check(count == static_cast<zip_int64_t>(bytes.size()));
    return bytes;
}

}  // namespace

std::string Zip(std::string_view folder, const Output::Files& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    Check(archive != nullptr);
    // An opened archive takes over the source and drops it on closing. This extra reference keeps
    // the bytes readable afterwards, and `memory` gives it up at the end.
    zip_source_keep(memory.get());

    // The folder's entry keeps an archive of no files from being no file at all.
    SetFixedDate(archive.get(), zip_dir_add(archive.get(), std::string(folder).c_str(), ZIP_FL_ENC_UTF_8));
    for (const auto& [path, bytes] : files) {
        // The source only points at `bytes`, without copying or owning them, so `files` must stay
        // unchanged until `zip_close` has written them.
        zip_source_t* data = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        SetFixedDate(archive.get(), zip_file_add(archive.get(), path.c_str(), data, ZIP_FL_ENC_UTF_8));
    }
    Check(zip_close(archive.get()) == 0);
    // A successful close has already freed the archive, so the pointer must let go or it would be
    // discarded twice. After a failed close it still owns it.
    static_cast<void>(archive.release());
    return BytesOf(memory.get());
}

}  // namespace packer
