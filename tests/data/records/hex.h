/*
 * Turns spaced hexadecimal text into raw bytes, stopping where a value no longer parses.
 */
#pragma once

#include <sstream>
#include <string>

/// Bytes from their hexadecimal values: "08 07".
inline std::string Hex(const std::string& text) {
    std::istringstream words(text);
    std::string bytes;
    for (int value = 0; words >> std::hex >> value;) bytes += static_cast<char>(value);
    return bytes;
}
