/*
 * Turns UTF-8 into code points, each paired with its byte offset and the colour in force there,
 * and turns code points back into UTF-8. Tags are read in the same pass as the text, with a stack
 * of open colours, so closing an inner tag brings the outer colour back. A tag that is not well
 * formed stays in the text as plain characters.
 */
#include "engine/ui/markup.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";

/// Reads the opening tag that `text` begins with, if any, and gives its length.
std::optional<Color> ReadOpenTag(std::string_view text, std::size_t& length) {
    if (!text.starts_with(kOpenTag)) return std::nullopt;
    const char* digits = text.data() + kOpenTag.size();
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // The parse stops at the first character that is no hex digit. Nine or more digits overflow,
    // but `after` still passes them all, so the count turns them away.
    const char* after = std::from_chars(digits, end, rgba, 16).ptr;
    const auto count = after - digits;
    if ((count != 6 && count != 8) || after == end || *after != '>') return std::nullopt;
    // Six digits carry no alpha: ff8000 becomes ff8000ff, which is opaque.
    if (count == 6) rgba = rgba << 8 | 0xff;
    length = after + 1 - text.data();
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

MarkedText ReadMarkup(std::string_view source, bool colorTags) {
    MarkedText text;
    std::vector<Color> open;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
    for (std::size_t at = 0; at < source.size();) {
        if (colorTags && source[at] == '<') {
            std::size_t length = 0;
            if (const auto color = ReadOpenTag(source.substr(at), length)) {
                open.push_back(*color);
                at += length;
                continue;
            }
            // With no colour open, a closing tag is kept as text.
            if (!open.empty() && source.substr(at).starts_with(kCloseTag)) {
                open.pop_back();
                at += kCloseTag.size();
                continue;
            }
        }
        const std::size_t offset = at;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, source.size(), character);
        // `at` has already moved on, so nothing is added to any list and the three stay in step.
        if (character == '\r') continue;
        text.characters.push_back(character == '\t' ? U' ' : static_cast<char32_t>(character));
        text.offsets.push_back(offset);
        text.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
    return text;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // `U8_APPEND_UNSAFE` does not check for room, so there is space for the longest encoding until
    // the text is trimmed.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text, length, character);
    text.resize(length);
    return text;
}

}  // namespace engine
