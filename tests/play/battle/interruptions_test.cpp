#include <gtest/gtest.h>

#include "play/battle/stage_entry.h"

namespace {

/// A player with eight stages passed, at the start of the ninth's first fight.
class NinthStage : public testing::Test {
protected:
    NinthStage() {
        data.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 8}})");
        game.emplace(support::DriverOptions{.dataFolder = data.Path()});
        support::EnterTheNextStage(*game);
        game->Step(600);
    }

    bool Shows(const std::string& className) { return !game->Find(className).empty(); }
    bool CountsMonsters() { return game->Do("ui").dump().find("EnemyCount") != std::string::npos; }
    float LifeBar() {
        for (const auto& slider : game->Find("Slider")) {
            if (slider["path"].get<std::string>().ends_with("LifeBar/Bar/Fill")) return slider["fields"]["value"];
        }
        return 0;
    }

    /// Gets past an award room, and then stands still until the player falls.
    void WaitForTheEnd() {
        for (int seconds = 0; seconds < 300 && Shows("PracticeShootView") && !Shows("ReliveAdController"); ++seconds) {
            if (!CountsMonsters()) game->Do("bot 1");
            game->Step(60);
        }
    }

    support::TempFolder data;
    std::optional<support::Driver> game;
};

TEST_F(NinthStage, RunsOnAfterAPauseThatIsClosedAtOnce) {
    game->Do("tap PracticeShootRoot/Pause");
    game->Do("tap Resume");
    EXPECT_EQ(game->Step(60)["timeScale"], 1);

    game->Do("tap PracticeShootRoot/Pause");
    EXPECT_EQ(game->Step(60)["timeScale"], 0);
}

TEST_F(NinthStage, OffersOneRevive) {
    WaitForTheEnd();
    ASSERT_TRUE(Shows("ReliveAdController"));
    game->Step(30);
    game->Do("tap Content/Revive");
    for (int step = 0; step < 300 && Shows("ReliveAdController"); ++step) game->Step();
    EXPECT_EQ(LifeBar(), 1);

    WaitForTheEnd();
    EXPECT_FALSE(Shows("ReliveAdController"));
    EXPECT_FALSE(Shows("PracticeShootView"));
    EXPECT_EQ(game->Step(60)["errors"], 0);
}

}  // namespace
