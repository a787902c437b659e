/*
 * Makes a 16-character token that carries a keyed check of a request's text. MakeCrc draws the
 * random digits and joins the request's fields; Seal overwrites four of the digits with a check
 * derived from the text's MD5, random digits that stay in place, and the signature key.
 */
#include "services/user_centre/hash_http_request.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "framework/util/message_digest_algorithm.h"

namespace QV::Network::HashHttpRequest {
namespace {

constexpr std::size_t kTokenLength = 16;
constexpr std::array<std::size_t, 4> kCheckPositions = {1, 6, 11, 12};
constexpr std::size_t kDigestWords = 8;
constexpr std::size_t kWordDigits = 4;

// Reads four hex digits as one number, so "00ff" gives 255. std::stoul throws if there is no digit
// to read.
std::uint16_t WordAt(const std::string& digits, std::size_t position) {
    return static_cast<std::uint16_t>(std::stoul(digits.substr(position, kWordDigits), nullptr, 16));
}

std::string TableEntry(int index) {
    const std::string key = engine::Settings::Get(GameSettings::kUserCentreSignatureKey);
    return MessageDigest_Algorithm::getMd5Hash(key + std::to_string(index)).substr(0, 2);
}

}  // namespace

std::string MakeCrc(std::string_view act, std::string_view version, std::string_view data, std::string_view number,
                    std::string_view platformId) {
    // Not the game's random source, which belongs to the main thread.
    std::random_device random;
    // Each draw is padded to eight digits, so the two together fill the token.
    return Seal(fmt::format("{:08x}{:08x}", random(), random()),
                fmt::format("{}{}{}{}{}", act, version, data, number, platformId));
}

std::string Seal(std::string token, std::string_view text) {
    std::string randomDigits;
    for (std::size_t position = 0; position < kTokenLength; ++position) {
        // The check positions are skipped, so whatever stood there has no influence on the result.
        // `at` throws if the token is too short.
        if (std::ranges::count(kCheckPositions, position) == 0) randomDigits += token.at(position);
    }

    const std::string digest = MessageDigest_Algorithm::getMd5Hash(text);
    std::uint16_t sum = 0;
    // The digest is read in separate words, the random digits in overlapping ones that move on by
    // one digit: at i = 2, digest digits 8 to 11 meet random digits 2 to 5. The sum wraps at 16
    // bits.
    for (std::size_t i = 0; i < kDigestWords; ++i) sum += WordAt(digest, i * kWordDigits) ^ WordAt(randomDigits, i);

    // A sum of 0x1234 takes entries 18 and 52. Each gives two characters, which together fill the
    // four check positions.
    const std::string check = TableEntry(sum >> 8) + TableEntry(sum & 0xff);
    for (std::size_t i = 0; i < kCheckPositions.size(); ++i) token[kCheckPositions[i]] = check[i];
    return token;
}

}  // namespace QV::Network::HashHttpRequest
