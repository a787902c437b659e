/*
 * Lays text out by reading its markup, measuring it in ems, wrapping it, and placing the glyphs of
 * each line. The measures hold for every size, so the shrinking loop in `LayOutText` only wraps
 * again, without shaping. `Place` then shapes the chosen lines once more. The stages share indices
 * into the decoded characters, and `MarkedText::offsets` leads from these back to bytes in the
 * source.
 */
#include "engine/ui/text_layout.h"

#include <fribidi.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/ui/fonts.h"
#include "engine/ui/markup.h"

namespace engine {
namespace {

// In ems. Lines are spaced alike in every script, with the capitals centred on the line.
constexpr float kLineHeight = 1.3f;
constexpr float kCapitalHeight = 0.7f;
constexpr float kShrinkStep = 0.96f;
// In the units of the text's size. It absorbs rounding, so that text in a box of just its own
// width does not wrap.
constexpr float kTolerance = 0.01f;

// Indices of characters, `end` not included. A line inherits the shaping of its paragraph.
struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
    Shaping shaping = Shaping::LeftToRight;
};

/// What wrapping needs to know of a text, whatever its size.
struct Measures {
    std::vector<Range> paragraphs;
    /// The width in ems of all characters before each one, and at last of all.
    std::vector<float> before;
    // Empty until a line first proves too wide, as finding the breaks is needed only then.
    std::vector<bool> mayBreakBefore;
    // False inside a cluster, such as a letter and its combining mark, where a line must not be
    // cut.
    std::vector<bool> startsCluster;
};

struct Wrapping {
    std::vector<Range> lines;
    float widest = 0;
    // Set when a line had to end inside a word; `Fits` then fails, so the text shrinks, if it may,
    // before its words are cut.
    bool cutWord = false;
};

bool IsSpace(char32_t character) {
    return u_isWhitespace(static_cast<UChar32>(character));
}

// The first letter with a strong direction decides. Digits and spaces are passed over, and a
// paragraph without such a letter reads left to right.
bool ReadsRightToLeft(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
        if (direction == U_LEFT_TO_RIGHT) return false;
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
    }
    return false;
}

void MakeUpperCase(std::u32string& characters) {
    // Turkish has a dotted capital I. The language is read at the first call and kept.
    static const bool dottedI = std::string_view(uloc_getDefault()).starts_with("tr");
    for (char32_t& character : characters) {
        // `u_toupper` maps one character to one and leaves this letter alone. The usual SS would
        // lengthen the text and put it out of step with its offsets and colours.
        if (character == U'ß') {
            character = U'ẞ';
        } else {
            character = dottedI && character == U'i' ? U'İ' : u_toupper(static_cast<UChar32>(character));
        }
    }
}

icu::BreakIterator& LineBreaker() {
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createLineInstance("@lb=strict", status));
    }();
    // The breaker is made only once, so after a failure each later call throws too.
    if (!breaker) throw std::runtime_error("The line breaking rules are not installed");
    return *breaker;
}

/// Thai has no spaces and ideographs break nearly anywhere, so the Unicode rules and their dictionaries decide.
std::vector<bool> FindBreaks(const std::u32string& characters, bool atSpacesOnly) {
    std::vector<bool> breaks(characters.size() + 1);
    if (atSpacesOnly) {
        for (std::size_t i = 1; i < characters.size(); ++i) {
            // A break comes after the last of a run of spaces, so the spaces stay with the line
            // before.
            breaks[i] = IsSpace(characters[i - 1]) && !IsSpace(characters[i]);
        }
        return breaks;
    }
    icu::UnicodeString text;
    for (const char32_t character : characters) text.append(static_cast<UChar32>(character));
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(text);
    for (int at = breaker.next(); at != icu::BreakIterator::DONE; at = breaker.next()) {
        // The breaker counts UTF-16 units, of which a character above U+FFFF takes two, so its
        // positions are turned into counts of characters.
        breaks[text.countChar32(0, at)] = true;
    }

    // Korean is written with spaces, and reads best with its words whole.
    const auto isHangul = [](char32_t character) { return character >= 0xac00 && character <= 0xd7a3; };
    for (std::size_t i = 1; i < characters.size(); ++i) {
        // A break before a Hangul syllable survives only after a space.
        if (isHangul(characters[i]) && !IsSpace(characters[i - 1])) breaks[i] = false;
    }
    return breaks;
}

std::u32string_view Slice(const std::u32string& characters, const Range& range) {
    return std::u32string_view(characters).substr(range.begin, range.end - range.begin);
}

Measures Measure(const std::u32string& characters, const TextStyle& style) {
    Measures measures;
    measures.before.resize(characters.size() + 1);
    measures.startsCluster.resize(characters.size() + 1);
    for (std::size_t begin = 0; begin < characters.size();) {
        // The line feed belongs to no paragraph. Without another one, `find` gives its largest
        // value, which `min` brings down to the text's end.
        Range paragraph{begin, std::min(characters.find(U'\n', begin), characters.size())};
        if (style.preShaped) {
            paragraph.shaping = Shaping::Verbatim;
        } else if (ReadsRightToLeft(Slice(characters, paragraph))) {
            paragraph.shaping = Shaping::RightToLeft;
        }
        for (const ShapedGlyph& glyph : Fonts::Shape(Slice(characters, paragraph), style.face, paragraph.shaping)) {
            // Stored one place past the cluster, so that the running sum below gives the width
            // before each character: advances of 0.5 and 0.6 become 0, 0.5, 1.1. Adding by cluster
            // works in whatever order the glyphs come.
            measures.before[begin + glyph.cluster + 1] += glyph.advance;
            measures.startsCluster[begin + glyph.cluster] = true;
        }
        measures.paragraphs.push_back(paragraph);
        // An empty paragraph between two line feeds is kept, but a line feed at the very end adds
        // none, and empty text has no paragraphs at all.
        begin = paragraph.end + 1;
    }
    for (std::size_t i = 1; i < measures.before.size(); ++i) measures.before[i] += measures.before[i - 1];
    return measures;
}

/// Where the line that begins at `rest.begin` gives way to the next.
std::size_t EndOfLine(const std::u32string& characters, Measures& measures, const Range& rest, float room,
                      bool& cutWord) {
    // Zero means none found: the loop starts past `rest.begin` and so never meets index 0. For the
    // same reason a line that is cut keeps at least one character, and `Wrap` moves on.
    std::size_t lastBreak = 0;
    std::size_t lastCluster = 0;
    if (measures.before[rest.end] - measures.before[rest.begin] <= room) return rest.end;
    if (measures.mayBreakBefore.empty()) {
        // One answer serves the whole text, as `preShaped` makes either all paragraphs verbatim or
        // none.
        measures.mayBreakBefore = FindBreaks(characters, rest.shaping == Shaping::Verbatim);
    }
    for (std::size_t i = rest.begin + 1; i < rest.end; ++i) {
        if (measures.mayBreakBefore[i]) lastBreak = i;
        if (measures.startsCluster[i]) lastCluster = i;
        // Spaces may hang over, as `Wrap` trims them. With a room of 5 and characters 1 wide, "abc
        // def" overflows at the "e", and the last break, before the "d", ends the line.
        if (IsSpace(characters[i]) || measures.before[i + 1] - measures.before[rest.begin] <= room) continue;
        if (lastBreak) return lastBreak;
        if (lastCluster) {
            cutWord = true;
            return lastCluster;
        }
    }
    return rest.end;
}

Wrapping Wrap(const std::u32string& characters, Measures& measures, float room) {
    Wrapping wrapping;
    for (Range rest : measures.paragraphs) {
        // Runs at least once, so that an empty paragraph still yields a blank line.
        do {
            Range line = rest;
            // `rest` goes on from the break, while `line` is trimmed below, so spaces at the break
            // count towards neither line.
            line.end = rest.begin = EndOfLine(characters, measures, rest, room, wrapping.cutWord);
            while (line.end > line.begin && IsSpace(characters[line.end - 1])) --line.end;
            wrapping.widest = std::max(wrapping.widest, measures.before[line.end] - measures.before[line.begin]);
            wrapping.lines.push_back(line);
        } while (rest.begin < rest.end);
    }
    return wrapping;
}

float HeightInEms(std::size_t lines, const TextStyle& style) {
    // The first line takes its full height whatever the spacing: three lines at a spacing of 2
    // take 1.3 x 5 = 6.5 ems.
    return lines == 0 ? 0 : kLineHeight * (1 + static_cast<float>(lines - 1) * style.lineSpacing);
}

bool Fits(const Wrapping& wrapping, const TextStyle& style, float size, Vec2 box) {
    // The leading above the first line and below the last may hang over.
    const float height = HeightInEms(wrapping.lines.size(), style) - (kLineHeight - 1);
    // A single line of size 40 needs a height of 40, not 52. The width gets the tolerance twice
    // because the room given to `Wrap` already holds it once.
    return !wrapping.cutWord && wrapping.widest * size <= box.x + 2 * kTolerance && height * size <= box.y + kTolerance;
}

void Place(const MarkedText& text, const Wrapping& wrapping, const TextStyle& style, Vec2 box, TextLayout& layout) {
    const Vec2 share = AlignmentShare(style.alignment);
    const float size = layout.size;
    layout.extent.y = HeightInEms(wrapping.lines.size(), style) * size;
    // y runs up from the box's top edge. In a box 100 high, a line of size 40 with a share of 0.5
    // leaves 24 free above it and has its baseline 40 further down, at -64. Text taller than the
    // box makes the free part negative and hangs over according to its alignment.
    float baseline = -(box.y - layout.extent.y) * share.y - (kLineHeight + kCapitalHeight) / 2 * size;

    for (const Range& line : wrapping.lines) {
        // Shaped line by line, since a break changes which letters join and the order in which
        // mixed directions are shown.
        const std::vector<ShapedGlyph> glyphs = Fonts::Shape(Slice(text.characters, line), style.face, line.shaping);
        float width = 0;
        for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * size;

        float pen = (box.x - width) * share.x;
        for (const ShapedGlyph& glyph : glyphs) {
            const Vec2 origin{pen + glyph.offset.x * size, baseline + glyph.offset.y * size};
            // Clusters count from the start of the line, colours from the start of the text.
            layout.glyphs.push_back({glyph.font, glyph.index, origin, text.colors[line.begin + glyph.cluster]});
            pen += glyph.advance * size;
        }
        // The first line begins at byte 0 even if a tag stands before its first character.
        layout.lines.push_back({line.begin == 0 ? 0 : text.offsets[line.begin], width});
        layout.extent.x = std::max(layout.extent.x, width);
        baseline -= kLineHeight * style.lineSpacing * size;
    }
}

}  // namespace

bool TextLayout::HasMissingGlyphs() const {
    // Index 0 is the glyph that a font shows for characters it lacks.
    return std::ranges::any_of(glyphs, [](const PlacedGlyph& glyph) { return glyph.index == 0; });
}

TextLayout LayOutText(std::string_view source, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.size = style.size;
    // The room below is found by dividing by the size, so a size of 0 ends here with an empty
    // layout.
    if (style.size <= 0) return layout;

    MarkedText text = ReadMarkup(source, style.richText);
    if (style.upperCase) MakeUpperCase(text.characters);
    Measures measures = Measure(text.characters, style);
    for (;;) {
        // The box's width in ems, as `Measures` counts: 200 at size 40 gives 5.
        const float room = style.wrap ? (box.x + kTolerance) / layout.size : std::numeric_limits<float>::max();
        const Wrapping wrapping = Wrap(text.characters, measures, room);
        layout.fits = Fits(wrapping, style, layout.size, box);
        // Without a `minSize`, or once it is reached, the text is placed although `fits` is false.
        if (layout.fits || style.minSize <= 0 || layout.size <= style.minSize) {
            Place(text, wrapping, style, box, layout);
            return layout;
        }
        // Never below `minSize`, so the loop ends: from 40 with a least size of 38 it tries 38.4
        // and then 38.
        layout.size = std::max(style.minSize, layout.size * kShrinkStep);
    }
}

std::string WithoutColorTags(std::string_view text) {
    return EncodeUtf8(ReadMarkup(text, true).characters);
}

std::string PreShapeArabic(std::string_view paragraph) {
    std::vector<FriBidiChar> logical;
    for (const char32_t character : ReadMarkup(paragraph, false).characters) {
        const bool vowelMark = (character >= 0x064b && character <= 0x065f) || character == 0x0670;
        if (!vowelMark) logical.push_back(character);
    }
    if (logical.empty()) return {};

    std::vector<FriBidiChar> visual(logical.size());
    // The first strong letter sets the direction, and right to left holds if there is none.
    FriBidiParType direction = FRIBIDI_PAR_WRTL;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    // On failure the paragraph comes back as it was, vowel marks included.
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) {
        return std::string(paragraph);
    }
    // A ligature leaves a filler in the place of its second letter.
    std::erase(visual, FRIBIDI_CHAR_FILL);
    return EncodeUtf8(std::u32string(visual.begin(), visual.end()));
}

}  // namespace engine
