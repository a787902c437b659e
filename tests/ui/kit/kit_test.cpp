/*
 * Checks the interface through what the engine reports of it: each visible text must be sound, and
 * a dialog must cover the buttons behind it.
 */
#include "engine/ui/interface.h"
#include "support/game/game_test.h"

namespace {

using engine::Interface;
using Kit = support::GameTest;

TEST_F(Kit, EveryTextOfTheGalleryFitsAndHasItsGlyphs) {
    LoadScene("Tests/KitGallery");
    Step();
    const std::vector<engine::VisibleText> texts = Interface::VisibleTexts();
    // Without a lower bound, a gallery that failed to show its texts would pass the loop
    // unnoticed.
    EXPECT_GE(texts.size(), 15u);
    for (const engine::VisibleText& text : texts) EXPECT_TRUE(text.sound) << text.object->Path();
}

TEST_F(Kit, ADialogLeavesOnlyItsOwnButtonsWithinReach) {
    LoadScene("Tests/KitDialog");
    Step();
    std::vector<std::string> reachable;
    for (const engine::Pressable& button : Interface::Pressables()) {
        if (!button.covered) reachable.push_back(button.object->Name());
    }
    EXPECT_EQ(reachable, (std::vector<std::string>{"Accept", "Decline", "Close"}));
}

}  // namespace
