/*
 * Appends characters to a string stream, with both range forms going through one bounds check.
 */
#pragma once

#include <sstream>
#include <string_view>

/// Appending at a stream's write position. A range outside `values` throws.
namespace MemoryStreamExtensions {

inline void Append(std::stringstream& stream, std::string_view values, std::size_t offset, std::size_t count) {
    // Written as a subtraction because `offset + count` could overflow and pass; the first test
    // keeps the subtraction from wrapping.
    if (offset > values.size() || count > values.size() - offset) throw std::out_of_range("not so many bytes");
    stream << values.substr(offset, count);
}

inline void Append(std::stringstream& stream, std::string_view values, std::size_t count) {
    Append(stream, values, 0, count);
}
inline void Append(std::stringstream& stream, char value) {
    stream.put(value);
}
inline void Clear(std::stringstream& stream) {
    stream = {};
}

}  // namespace MemoryStreamExtensions
