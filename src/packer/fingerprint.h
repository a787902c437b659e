#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace packer {

/// A 64-bit digest for noticing change; it is the same on every machine. No defence against an attacker.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view bytes);
    /// The name, size and time of change of a file, or of every file below a folder, without reading any.
    Fingerprint& AddListing(const std::string& path);

    std::string Hex() const;
    /// A positive 32-bit number.
    int Code() const;

private:
    void Mix(std::uint64_t word);

    std::uint64_t state = 0;
};

}  // namespace packer
