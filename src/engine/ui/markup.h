#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Decoded text with its tags taken out. The three lists run in step.
struct MarkedText {
    std::u32string characters;
    /// Where each character stood in the source, in bytes.
    std::vector<std::size_t> offsets;
    std::vector<std::optional<Color>> colors;
};

/// Malformed UTF-8 reads as U+FFFD; carriage returns are dropped.
MarkedText ReadMarkup(std::string_view source, bool colorTags);

std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
