#include <gmock/gmock.h>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driver.h"
#include "support/temp_folder.h"

namespace {

using support::Json;

/// The text that a player reads at the node whose path ends so; empty when none shows.
std::string TextAt(support::Driver& game, const std::string& pathEnd) {
    const Json ui = game.Do("ui");
    for (const Json& text : ui["texts"]) {
        if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
    }
    return "";
}

void Tap(support::Driver& game, const std::string& path, int thenSteps) {
    const Json answer = game.Do("tap " + path);
    ASSERT_FALSE(answer.contains("error")) << answer;
    game.Step(thenSteps);
}

// The older entry dialog over the practice menus on shotgun level 9, from a test scene: nothing in the game opens it.
// With this seed the box draws 3.
TEST(OlderEntryDialogInPlay, AVideoOpensTheBoxWidensTheShotgunsSpreadAndTheLevelHandsTheBonusOut) {
    support::TempFolder data;
    data.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 3}, "GlobalConfig": {"isLogined": true}})");
    support::Driver game({.testScene = "Tests/LevelEntryBoxStage",
                          .dataFolder = data.Path(),
                          .seed = 2,
                          .moreArguments = {"--practice", "--shots"}});
    game.Step(90);
    Tap(game, "Login", 150);
    ASSERT_FALSE(game.Find("EnterView").empty());

    Tap(game, "LevelEntryBox/Panel/Open", 240);
    EXPECT_EQ(TextAt(game, "Box/Spread/Amount"), "+15%");
    kestrix::data::PlayerInfo profile;
    ASSERT_TRUE(profile.ParseFromString(data.Read("player.bin")));
    EXPECT_EQ(profile.shotgunrangeratio(), 2.5f);
    game.Screenshot("level-entry-box");

    Tap(game, "LevelEntryBox/Panel/Play", 60);
    std::string award;
    for (int steps = 0; steps < 1200 && award.empty(); steps += 10) {
        game.Step(10);
        award = TextAt(game, "ShootRootPanel/Award/Ball/Amount");
    }
    EXPECT_NE(game.Step()["scene"], "Game") << "the level has loaded";
    EXPECT_EQ(award, "+15%");
    game.Do("shot screenshots/level-entry-box-award.png");
    game.Step(120);
    EXPECT_EQ(TextAt(game, "ShootRootPanel/Award/Ball/Amount"), "") << "the bonus has reached the crosshair";
    EXPECT_EQ(game.Step()["errors"], 0);
}

}  // namespace
