#include <gmock/gmock.h>

#include "support/game/driver.h"

namespace {

/// The shipped target-practice levels, straight from the command line, as a developer or the next screens start them.
class PracticeLaunch : public testing::Test {
protected:
    static support::Driver Launch(int level, std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--practice-level", std::to_string(level)});
        return support::Driver({.moreArguments = more});
    }

    static bool OnTheShootingGround(support::Driver& game) {
        return game.Do("ui").dump().find("ShootRootPanel/Pause") != std::string::npos;
    }
};

TEST_F(PracticeLaunch, LoadsTheFieldAndFirstRoundOfEveryShippedLevelWithoutAnError) {
    for (int level = 101; level <= 112; ++level) {
        SCOPED_TRACE(level);
        support::Driver game = Launch(level);
        const auto state = game.Step(420);
        // A ground that is a scene replaces the one that the level was started in.
        EXPECT_THAT(state["scene"].get<std::string>(), testing::AnyOf("PracticeLevel", "Necropolis"));
        EXPECT_TRUE(OnTheShootingGround(game));
        EXPECT_EQ(game.Step(60)["errors"], 0);
    }
}

TEST_F(PracticeLaunch, LetsTheBotPlayEachWeaponAndConstraintToItsEndByTouchesAndShowsTheResultInThePracticeMenus) {
    // Rifle and shotgun, shots and time, and the grounds of a template, a bundle and a scene.
    for (const int level : {101, 104, 106, 109, 111}) {
        SCOPED_TRACE(level);
        support::Driver game = Launch(level);
        game.Step(60);
        const auto played = game.Do("bot 150");
        EXPECT_EQ(played["scene"], "Game");
        EXPECT_EQ(played["errors"], 0);
        game.Step(200);
        const std::string screen = game.Do("ui").dump();
        EXPECT_THAT(screen, testing::HasSubstr("Practice/WinOrFai_lPanel"));
        EXPECT_THAT(screen, testing::Not(testing::HasSubstr("BattleResultPanelVertical")));
    }
}

}  // namespace
