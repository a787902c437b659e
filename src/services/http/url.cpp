/*
 * Builds addresses and form bodies, and escapes or unescapes text byte by byte. ServerUrl joins a
 * host setting, a path and the fields from EncodeFields. That sends values through PercentEncode
 * but writes keys as they are, so a key must need no escaping.
 */
#include "services/http/url.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/platform/settings.h"

namespace http {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast matters for bytes above 0x7f: a negative char would be formatted with a minus
        // sign. A space becomes "%20".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // An escape needs both digits to be read: "%41" gives "A", while in "%4G" the parser stops
        // after the 4 and the "%" is kept.
        const bool escape = text.size() >= 3 && text[0] == '%' &&
                            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string EncodeFields(const Fields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, PercentEncode(value));
    }
    return text;
}

std::string ServerUrl(const engine::Setting<std::string_view>& hostSetting, std::string_view path,
                      const Fields& query) {
    // Slashes at the end are dropped because the path brings its own: "host/" and "/json" meet
    // with one. A setting of slashes alone counts as empty.
    std::string host = engine::Settings::Get(hostSetting);
    while (host.ends_with('/')) host.pop_back();
    if (host.empty()) return {};

    const bool hasScheme = host.find("://") != std::string::npos;
    return fmt::format("{}{}{}{}{}", hasScheme ? "" : "https://", host, path, query.empty() ? "" : "?",
                       EncodeFields(query));
}

}  // namespace http
