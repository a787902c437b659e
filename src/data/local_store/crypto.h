#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace QV::Data {

/// The cipher of the local records: AES-256-CBC under a key from PBKDF2-HMAC-SHA1. An encrypted text is the Base64 of
/// the initialisation vector, behind its length, and the cipher text. Every failure throws.
class Crypto {
public:
    /// Until it is set, the setting "localStore.defaultSalt" serves.
    static inline std::optional<std::string> _salt;

    static std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
    static std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

    /// Takes a length, and that many bytes, off the front of `stream`.
    static std::string_view ReadByteArray(std::string_view& stream);
    /// From the system's randomness, which no seed repeats.
    static std::string RandomBytes(std::size_t count);
};

}  // namespace QV::Data
