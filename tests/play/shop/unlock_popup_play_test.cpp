#include <gmock/gmock.h>

#include "support/game/driven_test.h"

namespace {

/// A returning player with the launch option of the target-practice menus. The flat unlock popup, which nothing in
/// the shipped flow opens, shows in the older result panel from a scene of the test package.
class UnlockPopupPlay : public support::DrivenTest {
protected:
    void Start(const std::string& scene) {
        SaveReturningPlayer(3);
        game.emplace(support::DriverOptions{
            .testScene = scene, .dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}});
        game->Step(90);
        Tap("Login");
        game->Step(180);
    }
    void Tap(const std::string& path, int thenSteps = 90) { TapThen(path, thenSteps); }
    void LookAt(const std::string& name) { game->Screenshot(name); }
};

TEST_F(UnlockPopupPlay, TheBuyButtonOfAnAffordableWeaponClosesThePopup) {
    Start("Tests/UnlockPopupStage");
    ASSERT_EQ(game->Find("UnlockPanel").size(), 1u);
    LookAt("unlock-popup");
    Tap("Popup/Single/Buy");
    EXPECT_TRUE(game->Find("UnlockPanel").empty());
}

TEST_F(UnlockPopupPlay, TheListCloses) {
    Start("Tests/UnlockListStage");
    LookAt("unlock-popup-list");
    Tap("Batch/Panel/Continue");
    EXPECT_TRUE(game->Find("UnlockPanel").empty());
}

}  // namespace
