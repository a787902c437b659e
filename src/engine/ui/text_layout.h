#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The faces of the interface. Characters that a face lacks come from a fallback of the same weight.
enum class FontFace { Regular, Bold, Display };

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The share of the free room that lies to the left of (x) and above (y) what is aligned.
inline Vec2 AlignmentShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

struct TextStyle {
    FontFace face = FontFace::Regular;
    /// The height of an em, in the units of the box.
    float size = 40;
    /// When above 0, text that does not fit its box shrinks, but not below this size.
    float minSize = 0;
    Alignment alignment = Alignment::MiddleCenter;
    /// A factor on the normal distance between lines.
    float lineSpacing = 1;
    bool wrap = true;
    /// Reads `<color=#rrggbb>`, `<color=#rrggbbaa>` and `</color>`. Anything else in angle brackets is text.
    bool richText = true;
    bool upperCase = false;
    /// The text is in display order and in its presentation forms already: it is set glyph by glyph, left to right.
    bool preShaped = false;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    int font = 0;
    /// The glyph's number in its font; 0 when no installed font has the character.
    std::uint32_t index = 0;
    /// On the baseline, from the box's upper left corner; y points up.
    Vec2 origin;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

struct TextLine {
    /// The byte of the source text at which the line begins.
    std::size_t start = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// A line feed at the very end opens no further line.
    std::vector<TextLine> lines;
    /// The size after shrinking.
    float size = 0;
    Vec2 extent;
    /// False when the text reaches out of its box or a word had to be cut.
    bool fits = true;

    bool HasMissingGlyphs() const;
};

/// Shapes, wraps and aligns UTF-8 text in a box. Needs no graphics context. Text that does not fit is never dropped.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The text as a player reads it.
std::string WithoutColorTags(std::string_view text);

/// One paragraph with its Arabic letters joined into presentation forms, in display order and without vowel marks:
/// what `TextStyle::preShaped` expects. Digits stay as they are.
std::string PreShapeArabic(std::string_view paragraph);

}  // namespace engine
