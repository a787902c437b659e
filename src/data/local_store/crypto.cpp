/*
 * Turns a text and a secret into Base64 and back through OpenSSL. Encrypting draws a fresh
 * initialisation vector, derives a key from the secret and the salt, runs the cipher and puts the
 * vector in front of the result; decrypting undoes these steps in reverse. Both directions share
 * `Key` and `RunCipher`, so a text can be read again only under the secret and salt it was written
 * with.
 */
#include "data/local_store/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "data/length_prefix.h"
#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "framework/util/compression.h"

namespace QV::Data {
namespace {

// Part of the stored format: with another count the same secret gives another key, and existing
// records no longer decrypt.
constexpr int kIterations = 1000;
constexpr std::size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

int Size(const auto& bytes) {
    return static_cast<int>(bytes.size());
}

void RequireText(std::string_view text, const char* name) {
    if (text.empty()) throw std::invalid_argument(std::string(name) + " is empty");
}

/// Wiped when it goes.
class Key {
public:
    explicit Key(std::string_view secret) {
        const std::string salt = Crypto::_salt.value_or(engine::Settings::Get(GameSettings::kLocalStoreDefaultSalt));
        if (!PKCS5_PBKDF2_HMAC_SHA1(secret.data(), Size(secret), Bytes(salt), Size(salt), kIterations, Size(bytes),
                                    bytes.data())) {
            throw std::runtime_error("The key cannot be derived");
        }
    }
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }

    std::array<unsigned char, 32> bytes;
};

std::string RunCipher(Direction direction, std::string_view input, const Key& key, std::string_view iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 20 bytes become 32
    // in a buffer of 36, and 16 become 32 in a buffer of 32.
    std::string output(input.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // OpenSSL reads 16 bytes at the vector's pointer without being told its length, so the size is
    // checked first. When decrypting, the last call also checks the padding, which is where a
    // wrong key usually shows.
    const bool sound = cipher && iv.size() == kBlockSize &&
                       EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.bytes.data(), Bytes(iv),
                                         static_cast<int>(direction)) &&
                       EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), Size(input)) &&
                       EVP_CipherFinal_ex(cipher.get(), out + body, &tail);
    if (!sound) throw std::runtime_error("The cipher failed: the text is damaged or has another key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    RequireText(plainText, "plainText");
    RequireText(sharedSecret, "sharedSecret");
    const std::string iv = RandomBytes(kBlockSize);
    return Util::Base64::Encode(LengthPrefix::Add(iv) +
                                RunCipher(Direction::Encrypt, plainText, Key(sharedSecret), iv));
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    RequireText(cipherText, "cipherText");
    RequireText(sharedSecret, "sharedSecret");
    const std::string bytes = Util::Base64::Decode(cipherText);
    // `stream` and `iv` are views into `bytes`, which must outlive the cipher run. `ReadByteArray`
    // moves `stream` past the vector and leaves the cipher text in it.
    std::string_view stream = bytes;
    const std::string_view iv = ReadByteArray(stream);
    return RunCipher(Direction::Decrypt, stream, Key(sharedSecret), iv);
}

std::string_view Crypto::ReadByteArray(std::string_view& stream) {
    if (stream.size() < LengthPrefix::kSize) {
        throw std::runtime_error("Stream did not contain properly formatted byte array");
    }
    if (const auto bytes = LengthPrefix::Take(stream)) return *bytes;
    throw std::runtime_error("Did not read byte array properly");
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // `RAND_bytes` can also return -1, which would pass as true, so the result is compared with 1.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), Size(bytes)) != 1) {
        throw std::runtime_error("The system gives no random bytes");
    }
    return bytes;
}

}  // namespace QV::Data
