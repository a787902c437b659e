/*
 * Computes MD5 digests with OpenSSL and prints them as hexadecimal; the text and file forms share
 * one digest function and differ in letter case.
 */
#include "framework/util/message_digest_algorithm.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace {

std::array<unsigned char, 16> Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

}  // namespace

std::string MessageDigest_Algorithm::getMd5Hash(std::string_view input) {
    // The width of 2 keeps leading zeros: a byte of 10 prints as "0a", so 16 bytes fill 32 digits.
    return fmt::format("{:02x}", fmt::join(Md5(input), ""));
}

bool MessageDigest_Algorithm::verifyMd5Hash(std::string_view input, std::string_view hash) {
    // Only `hash` is lowered, since the computed digest already is lower case.
    return getMd5Hash(input) == engine::ToLower(hash);
}

std::string MessageDigest_Algorithm::getFileMd5Hash(const std::string& pathName) {
    const auto bytes = engine::Files::Read(pathName);
    return bytes ? fmt::format("{:02X}", fmt::join(Md5(*bytes), "")) : "";
}
