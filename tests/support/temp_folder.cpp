/*
 * Makes a folder of a unique name below the system's temporary directory, reads and writes files
 * in it by relative path, and removes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/files.h"

namespace support {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "marrowvane-XXXXXX") {
    // mkdtemp replaces the six X in place, so `path` holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
}

TempFolder::~TempFolder() {
    engine::Files::Remove(path);
}

void TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = *this / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view relative) const {
    const std::optional<std::string> bytes = engine::Files::Read(*this / relative);
    if (!bytes) throw std::runtime_error("cannot read " + *this / relative);
    return *bytes;
}

}  // namespace support
