#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QV::Data {

/// This installation's salt. Without its file no encrypted record can be read again. Every failure throws.
class salt {
public:
    static constexpr std::string_view SALT_NAME = "salt.bin";
    static constexpr std::size_t SALT_LENGTH = 14;

    salt();

    bool isSaltExist() const;
    std::string getSalt() const { return isSaltExist() ? readSalt() : generateSalt(); }
    /// Replaces the file.
    std::string generateSalt() const;
    /// What a short file lacks reads as zero bytes.
    std::string readSalt() const;

private:
    std::string saltPath;
};

}  // namespace QV::Data
