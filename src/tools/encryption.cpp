/*
 * Opens a container of configuration files under a pass phrase, and makes such containers from an
 * archive. Decryption cuts the salt and the vector off the front, derives the key from the phrase
 * and that salt, deciphers the rest in memory and unpacks it as a zip. The lower steps throw on a
 * fault; ProcessDecryption turns their exceptions into an empty optional, which
 * DecryptTessalandConfig turns into a ToolFileError. Both directions go through the same Key and
 * Cipher, so a change to either has to hold for both.
 */
#include "tools/encryption.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <zip.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "tools/tool_files.h"

namespace QV::Test {
namespace {

// The container does not store this count: with another value the same pass phrase gives another
// key, and existing containers no longer open.
constexpr int kRounds = 1000;
constexpr std::size_t kHeader = 2 * Encryption::IV_SIZE;

// The size is in bits: 128 / 8 = 16 bytes, what AES-128 takes. The same phrase and salt give the
// same key, which is why the container carries its salt.
std::string Key(std::string_view passPhrase, std::string_view salt) {
    std::string key(Encryption::ENC_KEY_SIZE / 8, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                               reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                               kRounds, static_cast<int>(key.size()),
                               reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw std::runtime_error("the key cannot be derived");
    }
    return key;
}

std::string Cipher(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("the cipher cannot be set up");
    }
    std::string output;
    constexpr std::size_t kChunk = 1024;
    // An update may also put out bytes held back from the piece before, so there is room for one
    // block more than a piece: 1024 + 128 / 8 = 1040 bytes.
    unsigned char out[kChunk + Encryption::ENC_BLOCK_SIZE / 8];
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
        const auto piece = input.substr(at, kChunk);
        int written = 0;
        if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(piece.data()),
                             static_cast<int>(piece.size())) != 1) {
            throw std::runtime_error("the container cannot be decrypted");
        }
        output.append(reinterpret_cast<const char*>(out), static_cast<std::size_t>(written));
    }
    int written = 0;
    // The last block comes out only here. Encrypting 1024 bytes adds a whole block of padding and
    // gives 1040; decrypting checks and strips the padding, and fails for empty input or a length
    // that is no multiple of 16.
    if (EVP_CipherFinal_ex(context.get(), out, &written) != 1) {
        throw std::runtime_error("the container cannot be decrypted: a wrong pass phrase, or damage");
    }
    output.append(reinterpret_cast<const char*>(out), static_cast<std::size_t>(written));
    return output;
}

}  // namespace

bool Encryption::DecryptData(std::string& result, const std::string_view* source, std::string_view passPhrase) {
    if (!source) return false;
    if (source->size() < kHeader) throw std::runtime_error("the container is too short");
    const auto salt = source->substr(0, IV_SIZE);
    const auto iv = source->substr(IV_SIZE, IV_SIZE);
    // Appends, and leaves the result as it was when Cipher throws. A container of just 32 bytes
    // passes the length test above but fails in Cipher, which finds no block to unpad.
    result += Cipher(false, source->substr(kHeader), Key(passPhrase, salt), iv);
    return true;
}

std::string Encryption::EncryptData(std::string_view archive, std::string_view passPhrase, std::string_view salt,
                                    std::string_view iv) {
    if (salt.size() != IV_SIZE || iv.size() != IV_SIZE) throw std::invalid_argument("salt and vector take 16 bytes");
    // A 100-byte archive is padded to 112 bytes, so its container takes 16 + 16 + 112 = 144.
    return std::string(salt).append(iv).append(Cipher(true, archive, Key(passPhrase, salt), iv));
}

Encryption::Entries Encryption::UnzipData(std::string_view archive) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip reads them in place, so they have to outlive
    // the opened archive.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) throw std::runtime_error("the archive cannot be read");
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        // A failed open leaves the source with the caller. After a successful one the archive owns
        // it, and freeing it here would free it twice.
        zip_source_free(source);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("the archive is damaged: " + message);
    }
    const std::unique_ptr<zip_t, decltype(&zip_discard)> owner(zip, zip_discard);
    Entries entries;
    std::set<std::string> names;
    const auto count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            throw std::runtime_error("the archive is damaged");
        }
        const std::string fullName = stat.name;
        if (fullName.ends_with('/')) continue;
        // Only the last extension goes: a/x.y.txt becomes x.y. So a/Field.cfg and b/Field.txt both
        // come to Field, and the second one throws.
        auto key = std::filesystem::path(fullName).stem().string();
        if (!names.insert(key).second) throw std::runtime_error(fmt::format("two entries are named {}", key));
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, stat.index, 0), zip_fclose);
        if (!file) throw std::runtime_error(fmt::format("{} cannot be unpacked", fullName));
        std::string bytes;
        char buffer[16384];
        // Zero means the end of the entry and a negative number a failed read, so the two must be
        // told apart or a damaged entry would pass as a short one.
        for (zip_int64_t read; (read = zip_fread(file.get(), buffer, sizeof buffer)) != 0;) {
            if (read < 0) throw std::runtime_error(fmt::format("{} cannot be unpacked", fullName));
            bytes.append(buffer, static_cast<std::size_t>(read));
        }
        entries.emplace_back(std::move(key), std::move(bytes));
    }
    return entries;
}

std::optional<Encryption::Entries> Encryption::ProcessDecryption(std::string_view bytes, std::string_view passPhrase) {
    try {
        std::string plain;
        if (!DecryptData(plain, &bytes, passPhrase)) throw std::invalid_argument("Decrypt");
        return UnzipData(plain);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Encryption::Entries> Encryption::ProcessDecryption(const std::filesystem::path& file,
                                                                 std::string_view passPhrase) {
    // ReadWholeFile runs before the other form enters its try block, so its exception reaches the
    // caller. The string behind the view lives until the call has returned.
    return ProcessDecryption(std::string_view(ReadWholeFile(file)), passPhrase);
}

std::string DumpEntries(const Encryption::Entries& entries) {
    std::string text;
    for (const auto& [name, bytes] : entries) text.append(name).append("\t").append(bytes).append("\n");
    return text;
}

void DecryptTessalandConfig(const std::filesystem::path& container, const std::filesystem::path& dump,
                            std::string_view passPhrase) {
    const auto entries = Encryption::ProcessDecryption(container, passPhrase);
    if (!entries) {
        throw ToolFileError(container.string() + ": cannot be decrypted: a wrong pass phrase, or damage");
    }
    WriteWholeFile(dump, DumpEntries(*entries));
}

}  // namespace QV::Test
