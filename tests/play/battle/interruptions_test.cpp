#include <fmt/format.h>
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

/// Where a button stands, as "X Y".
std::string PlaceOf(support::Driver& game, std::string_view path) {
    const support::Json ui = game.Do("ui");
    for (const auto& button : ui["buttons"]) {
        if (button["path"].get<std::string>().ends_with(path))
            return fmt::format("{} {}", button["x"].get<float>(), button["y"].get<float>());
    }
    ADD_FAILURE() << "no button " << path;
    return "0 0";
}

TEST_F(NinthStage, ClosingTheReviveWhileItsVideoIsAwaitedEndsTheFightAndLogsOnlyTheCancelledWait) {
    // The advertising layer reports a cancelled wait as an error; here the player provokes it.
    const std::string cancelled =
        "MediationAdProvider CancelRewardedAdLoadAndPlay: the wait for a rewarded video is "
        "cancelled";
    game->Do("expect-error " + cancelled);
    WaitForTheEnd();
    ASSERT_TRUE(Shows("ReliveAdController"));
    game->Step(30);
    // Two thumbs: the second lets go of Close in the step after the first has let go of Revive.
    const std::string revive = PlaceOf(*game, "Content/Revive"), close = PlaceOf(*game, "Panel/Close");
    game->Do("touch down " + revive);
    game->Do("touch down " + close + " 1");
    game->Step(1);
    game->Do("touch up " + revive);
    game->Step(1);
    game->Do("touch up " + close + " 1");
    game->Step(1);
    EXPECT_FALSE(Shows("ReliveAdController"));
    for (int step = 0; step < 600 && Shows("PracticeShootView"); step += 10) game->Step(10);
    EXPECT_FALSE(Shows("PracticeShootView")) << "the fight ends as lost";
    const support::Json state = game->Step(1);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["expectedErrors"][cancelled], 1);
}

}  // namespace
