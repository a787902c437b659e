#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QV::Test {

/// A container of configuration files: a 16-byte salt, a 16-byte initialisation vector, and then a zip archive
/// under AES-128-CBC with PKCS#7 padding, keyed by PBKDF2-HMAC-SHA1 (1000 rounds) over the pass phrase and the salt.
struct Encryption {
    static constexpr int IV_SIZE = 16;
    static constexpr int ENC_BLOCK_SIZE = 128;
    static constexpr int ENC_KEY_SIZE = 128;
    static constexpr std::string_view FILE_EXTENTION = ".res";

    /// Each entry's file name without folders and extension, and its bytes, in the archive's order.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// Throws `ToolFileError` when the file cannot be read; otherwise as the other form.
    static std::optional<Entries> ProcessDecryption(const std::filesystem::path& file, std::string_view passPhrase);
    /// Nothing for any fault: a short or damaged container, a wrong pass phrase, a damaged archive, or two entries
    /// that come to the same name.
    static std::optional<Entries> ProcessDecryption(std::string_view bytes, std::string_view passPhrase);

    /// Decrypts a whole container; false without one. Throws `std::runtime_error` when it cannot be decrypted.
    static bool DecryptData(std::string& result, const std::string_view* source, std::string_view passPhrase);
    /// Throws `std::runtime_error` for a damaged archive or a name that comes twice.
    static Entries UnzipData(std::string_view archive);

    /// The container of an archive, for tools and tests that make one. `salt` and `iv` are 16 bytes each.
    static std::string EncryptData(std::string_view archive, std::string_view passPhrase, std::string_view salt,
                                   std::string_view iv);
};

/// The text that the decryption test writes: each entry's name, a tab, its text and a line feed.
std::string DumpEntries(const Encryption::Entries& entries);

/// The decryption test: dumps every entry of the container into `dump`. Throws `ToolFileError` when the container
/// cannot be read or decrypted, and then writes nothing.
void DecryptTessalandConfig(const std::filesystem::path& container, const std::filesystem::path& dump,
                            std::string_view passPhrase);

}  // namespace QV::Test
