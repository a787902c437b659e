#pragma once

#include <string>
#include <string_view>

/// The signature of a request to the user centre, which the server works out in the same way.
///
/// A token is 16 hexadecimal digits, drawn at random but for those at 1, 6, 11 and 12. The MD5 digest of the signed
/// text is read as eight 16-bit numbers, high byte first. Number i is XORed with the four random digits that begin
/// with the i-th of the twelve, and the eight results are summed in 16 bits. The sum's high byte picks the digits at 1
/// and 6, and its low byte those at 11 and 12, from a table whose entry n is the first two digits of the MD5 digest of
/// the setting "userCentre.signatureKey" followed by n in decimal.
namespace QV::Network::HashHttpRequest {

/// Signs the five texts, joined as they are.
std::string MakeCrc(std::string_view act, std::string_view version, std::string_view data, std::string_view number,
                    std::string_view platformId);

/// Writes the four check digits for `text` into a token of 16 hexadecimal digits. A sound token comes back unchanged.
std::string Seal(std::string token, std::string_view text);

}  // namespace QV::Network::HashHttpRequest
