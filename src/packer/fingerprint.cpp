/*
 * Folds byte strings and file listings into one 64-bit state, in which the order of the additions
 * counts.
 */
#include "packer/fingerprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/platform/files.h"

namespace packer {

namespace Files = engine::Files;

Fingerprint& Fingerprint::Add(std::string_view bytes) {
    // The length goes in first, so "ab" then "c" is mixed differently from "a" then "bc". The last
    // word is filled up with zeros: 11 bytes give the length, a full word and one with 3 bytes.
    Mix(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        Mix(word);
    }
    return *this;
}

Fingerprint& Fingerprint::AddListing(const std::string& path) {
    for (const std::string& file :
         Files::IsFolder(path) ? Files::List(path, "", Files::Depth::Recursive) : std::vector{path}) {
        // With an error code, a file that has vanished does not throw.
        std::error_code error;
        Add(file);
        Mix(std::filesystem::file_size(file, error));
        Mix(static_cast<std::uint64_t>(std::filesystem::last_write_time(file, error).time_since_epoch().count()));
    }
    return *this;
}

std::string Fingerprint::Hex() const {
    return fmt::format("{:016x}", state);
}

int Fingerprint::Code() const {
    // The remainder is 0 to 2147483646, so the result is at least 1 and still fits an int.
    return static_cast<int>(state % INT32_MAX) + 1;
}

void Fingerprint::Mix(std::uint64_t word) {
    state = (state + 0x9e3779b97f4a7c15) ^ word;
    state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
    state = (state ^ state >> 27) * 0x94d049bb133111eb;
    state ^= state >> 31;
}

}  // namespace packer
