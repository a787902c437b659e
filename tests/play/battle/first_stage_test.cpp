/*
 * Takes a new player through the first combat stage three ways: won by the bot, aimed with a
 * finger held since loading, and lost by standing still. The tests that finish the fight check the
 * result screen first and then the saved progress.
 */
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "support/game/driver.h"

namespace {

using support::Json;

/// A new player who has just pressed the login button.
class FirstStage : public testing::Test {
protected:
    FirstStage() {
        game.Step(200);
        game.Do("tap Login");
    }

    Json SavedPlayer() const {
        return Json::parse(engine::Files::Read(game.DataFolder() + "/NudraData.bin").value())["SaveVO"];
    }

    // Holds for a win and a loss alike, so the caller tells them apart by the saved maxLevel.
    void ExpectTheResult() {
        const Json state = game.Step(300);
        EXPECT_EQ(state["scene"], "Game");
        EXPECT_EQ(state["errors"], 0);
        EXPECT_EQ(game.Find("PraBattleResultPanel").size(), 1u);
    }

    support::Driver game;
};

TEST_F(FirstStage, IsWonByTouchesAloneAndPays) {
    game.Do("bot 300");
    ExpectTheResult();
    EXPECT_EQ(SavedPlayer()["maxLevel"], 1);
    EXPECT_GT(SavedPlayer()["coins"], 0);
}

TEST_F(FirstStage, IsAimedByAFingerThatCameDownOnTheLoadingScreen) {
    game.Do("touch down 540 700");
    game.Step(360);
    const auto monsterOnScreen = [this] { return game.Find("EnemyController").at(0)["x"].get<double>(); };
    const double before = monsterOnScreen();
    game.Do("touch move 840 700");
    game.Step(10);
    // The finger went 300 to the right, which turns the view right and slides the monster left.
    EXPECT_LT(monsterOnScreen(), before - 100);
}

TEST_F(FirstStage, IsLostByAPlayerWhoDoesNothing) {
    // The award room may come first, and nothing there attacks.
    for (int turn = 0; turn < 20 && game.Find("SkillController").empty(); ++turn) game.Do("bot 2");
    game.Step(60 * 150);
    ExpectTheResult();
    EXPECT_EQ(SavedPlayer()["maxLevel"], 0);
}

}  // namespace
