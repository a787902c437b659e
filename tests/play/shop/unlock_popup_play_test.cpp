#include <gmock/gmock.h>

#include <filesystem>

#include "support/game/driver.h"

namespace {

using support::Json;

/// A returning player with the launch option of the target-practice menus. The flat unlock popup, which nothing in
/// the shipped flow opens, shows in the older result panel from a scene of the test package.
class UnlockPopupPlay : public testing::Test {
protected:
    void Start(const std::string& scene) {
        Json save;
        save["SaveVO"]["maxLevel"] = 3;
        save["GlobalConfig"]["isLogined"] = true;
        data.Write("NudraData.bin", save.dump());
        game.emplace(support::DriverOptions{
            .testScene = scene, .dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}});
        game->Step(90);
        Tap("Login");
        game->Step(180);
    }
    void TearDown() override {
        if (game) {
            EXPECT_EQ(game->Step()["errors"], 0);
        }
    }
    void Tap(const std::string& path, int thenSteps = 90) {
        const Json answer = game->Do("tap " + path);
        ASSERT_FALSE(answer.contains("error")) << answer;
        game->Step(thenSteps);
    }
    void LookAt(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        game->Do("shot screenshots/" + name + ".png");
    }

    support::TempFolder data;
    std::optional<support::Driver> game;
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
