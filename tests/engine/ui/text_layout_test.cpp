/*
 * Tests text layout through its results: where lines start, which glyphs are chosen, how far the
 * text extends and whether it fits. Lines and Indices turn a layout into plain lists to compare.
 * Expected widths are mostly measured with LayOutText itself, so the line-break cases don't depend
 * on the exact metrics of a font.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Wide enough that no test text has to wrap or shrink.
constexpr Vec2 kRoomy{5000, 5000};

// A line runs to the start of the next one, so it keeps its trailing space or newline, and the
// pieces join up to the source text.
std::vector<std::string> Lines(const std::string& text, const TextLayout& layout) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::size_t end = i + 1 < layout.lines.size() ? layout.lines[i + 1].start : text.size();
        lines.push_back(text.substr(layout.lines[i].start, end - layout.lines[i].start));
    }
    return lines;
}

std::vector<std::uint32_t> Indices(const TextLayout& layout) {
    std::vector<std::uint32_t> indices;
    for (const PlacedGlyph& glyph : layout.glyphs) indices.push_back(glyph.index);
    return indices;
}

TEST(TextLayout, EveryFaceShowsEveryLanguage) {
    for (const char* text : {"Größe Tiếng Việt ışık", "Монстры", "怪物来袭", "モンスター襲来", "괴물의 습격",
                             "สัตว์ประหลาด", "الوحوش قادمة", "×3 → ★ ∞"}) {
        for (const FontFace face : {FontFace::Regular, FontFace::Bold, FontFace::Display}) {
            const TextLayout layout = LayOutText(text, {.face = face}, kRoomy);
            EXPECT_GT(layout.extent.x, 0) << text;
            EXPECT_FALSE(layout.HasMissingGlyphs()) << text;
        }
    }
    // A private use code point, which shows that the missing-glyph check can fail at all.
    EXPECT_TRUE(LayOutText("\U000FABCD", {}, kRoomy).HasMissingGlyphs());
}

// The box is as wide as widthOf plus 3 units of slack. Four Chinese characters would fit, but the
// full stop may not begin a line, so the character before it moves down too. Thai breaks between
// words without spaces, a word too long for the box is cut, and a final newline adds no empty
// line.
TEST(TextLayout, LinesBreakWhereTheScriptAllows) {
    const struct {
        std::string text;
        std::string widthOf;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two th", {"one two ", "three"}},
        {"one two three", "one two", {"one two ", "three"}},
        {"one\n\ntwo\n", "one two", {"one\n", "\n", "two\n"}},
        {"怪物来了。快跑", "怪物来了", {"怪物来", "了。快跑"}},
        {"ภาษาไทย", "ภาษาไท", {"ภาษา", "ไทย"}},
        {"괴물의 습격입니다", "괴물의 습격입", {"괴물의 ", "습격입니다"}},
        {"mmmmm", "mmm", {"mmm", "mm"}},
    };
    for (const auto& [text, widthOf, lines] : cases) {
        const float width = LayOutText(widthOf, {}, kRoomy).extent.x + 3;
        EXPECT_EQ(Lines(text, LayOutText(text, {}, {width, 5000})), lines);
    }
}

TEST(TextLayout, ShrinksRatherThanCutsAWordButNotBelowItsLeastSize) {
    const TextStyle style{.size = 60, .minSize = 20};
    const TextLayout shrunk = LayOutText("Waffenverbesserung", style, {300, 500});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    // Allows 286 to 300: the text fits, and has not shrunk much further than it had to.
    EXPECT_NEAR(shrunk.extent.x, 293, 7);

    const TextLayout cramped = LayOutText("Waffenverbesserung", style, {0, 0});
    EXPECT_FALSE(cramped.fits);
    // With no room at all the size stops at minSize, and fits reports the failure.
    EXPECT_EQ(cramped.size, 20);
    EXPECT_EQ(LayOutText("Go", style, {300, 500}).size, 60);
}

TEST(TextLayout, AlignmentSharesOutTheFreeRoom) {
    const Vec2 box{400, 200};
    const TextLayout first = LayOutText("Go", {.alignment = Alignment::UpperLeft}, box);
    const TextLayout last = LayOutText("Go", {.alignment = Alignment::LowerRight}, box);
    EXPECT_FLOAT_EQ(first.glyphs[0].origin.x, 0);
    EXPECT_NEAR(last.glyphs[0].origin.x, box.x - last.extent.x, 0.01f);
    // y grows upwards, so the upper text has the larger origin.
    EXPECT_NEAR(first.glyphs[0].origin.y - last.glyphs[0].origin.y, box.y - last.extent.y, 0.01f);
}

TEST(TextLayout, ColourTagsNestAndMalformedOnesStayText) {
    const TextLayout layout = LayOutText("a<color=#ff0000>b<color=#00000000>c</color>d</color>e", {}, kRoomy);
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : layout.glyphs) colors.push_back(glyph.color);
    // An empty entry is a glyph without a colour of its own. Closing the inner tag returns to the
    // outer red.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, kRed, kClear, kRed, {}}));

    for (const char* text : {"1 < 2", "<color=#ff00>a", "a</color>", "<color=#ff0000"}) {
        EXPECT_EQ(WithoutColorTags(text), text);
    }
    // Each of the two invalid UTF-8 bytes becomes its own replacement character.
    EXPECT_EQ(WithoutColorTags("a\xff\xe6"), "a\uFFFD\uFFFD");
}

TEST(TextLayout, ArabicIsJoinedAndReorderedOnceOnly) {
    const std::string word = "علامة";
    const std::string shaped = PreShapeArabic(word + " 12");
    // The result is in visual order, left to right: the number moves to the front but keeps its
    // digits in order. Five letters give four forms, because lam and alef join into one.
    EXPECT_EQ(shaped, "12 \uFE94\uFEE3\uFEFC\uFECB");

    const TextStyle verbatim{.preShaped = true};
    std::vector<std::uint32_t> letters;
    for (const char* letter : {"\uFE94", "\uFEE3", "\uFEFC", "\uFECB"}) {
        // Laying out each form alone gives the glyphs that the whole word must produce, whether it
        // was shaped beforehand or by the layout.
        letters.push_back(LayOutText(letter, verbatim, kRoomy).glyphs.at(0).index);
    }
    EXPECT_EQ(Indices(LayOutText(PreShapeArabic(word), verbatim, kRoomy)), letters);
    EXPECT_EQ(Indices(LayOutText(word, {}, kRoomy)), letters);
}

}  // namespace
}  // namespace engine
