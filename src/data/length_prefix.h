#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Bytes behind their length, a 32-bit little-endian number.
namespace LengthPrefix {

inline constexpr std::size_t kSize = 4;

inline std::string Add(std::string_view bytes) {
    std::string prefixed;
    for (std::size_t i = 0; i < kSize; ++i) prefixed += static_cast<char>(bytes.size() >> 8 * i);
    return prefixed.append(bytes);
}

/// Takes them off the front of `input`. Nothing, and `input` stays, when it holds less than it announces.
inline std::optional<std::string_view> Take(std::string_view& input) {
    if (input.size() < kSize) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t i = 0; i < kSize; ++i) length |= std::size_t{static_cast<unsigned char>(input[i])} << 8 * i;
    if (length > input.size() - kSize) return std::nullopt;

    const std::string_view bytes = input.substr(kSize, length);
    input.remove_prefix(kSize + length);
    return bytes;
}

}  // namespace LengthPrefix
