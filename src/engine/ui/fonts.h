#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/text_layout.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    int font = 0;
    std::uint32_t index = 0;
    /// The first character that the glyph stands for.
    std::uint32_t cluster = 0;
    float advance = 0;
    Vec2 offset;
};

enum class Shaping { LeftToRight, RightToLeft, Verbatim };

/// Coverage, a byte a pixel, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// The upper left corner, from the glyph's origin; y points up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// The installed fonts, opened on first need and known by number. Main thread only.
namespace Fonts {

/// The glyphs of one line in display order, each from the first font that has its character.
std::vector<ShapedGlyph> Shape(std::u32string_view line, FontFace face, Shaping shaping);

/// Draws a glyph at `size` pixels an em, grown on every side by `outline` pixels.
GlyphBitmap Rasterise(int font, std::uint32_t index, int size, int outline);

}  // namespace Fonts
}  // namespace engine
