/*
 * Checks what RtlTextFixer writes into a label: nothing changed under a German locale, and shaped,
 * ready-wrapped lines under an Arabic one.
 */
#include "ui/widgets/rtl_text_fixer.h"

#include "engine/ui/text.h"
#include "support/game/game_test.h"

namespace {

using engine::PreShapeArabic;

class RightToLeftText : public support::GameTest {
protected:
    engine::Ref<engine::Text> Fixed(const std::string& locale, const std::string& content) {
        options.platform.locale = locale;
        Restart();
        const auto text =
            SpawnYaml("{extends: Kit/Screen, children: {Label: {rect: {size: [170, 900]}, components: {Text: {}}}}}")
                ->GetComponentInChildren<engine::Text>();
        RtlTextFixer::FixText(*text, content);
        return text;
    }
};

TEST_F(RightToLeftText, IsLeftAloneOnOtherDevices) {
    const auto text = Fixed("de_DE", "مرحبا\nHallo");
    EXPECT_EQ(text->GetText(), "مرحبا\nHallo");
    EXPECT_EQ(text->GetAlignment(), engine::Alignment::MiddleCenter);
}

TEST_F(RightToLeftText, ReadsFromTheTopHoweverManyLinesItWrapsInto) {
    // The label is 170 wide, so each of the 36 words takes a line of its own. The space before a
    // word ends up behind it in the shaped line, hence " \n" after all but the first.
    std::string paragraph = "المستوى";
    std::string expected = PreShapeArabic("المستوى") + "\n";
    for (int word = 0; word < 35; ++word) {
        paragraph += " الأسلحة";
        expected += PreShapeArabic("الأسلحة") + " \n";
    }
    // The blank line made by the double break does not survive: the last word follows directly on
    // the paragraph's last line.
    const auto text = Fixed("ar_EG", paragraph + "\n\nنعم");
    EXPECT_EQ(text->GetText(), expected + PreShapeArabic("نعم") + "\n");
    EXPECT_TRUE(text->PreShaped());
    EXPECT_FALSE(text->Layout().HasMissingGlyphs());
}

}  // namespace
