#include <gmock/gmock.h>

#include <set>

#include "play/battle/stage_entry.h"

namespace {

/// Plays the first boss stage with a better gun than it asks for, and leaves build/stage-*.png to be looked at.
class BossStage : public testing::Test {
protected:
    BossStage() {
        data.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 4, "weaponInUse": 43, "updateOrderId": 14}})");
        game.emplace(support::DriverOptions{.dataFolder = data.Path(), .moreArguments = {"--shots"}});
        support::EnterTheNextStage(*game);
        game->Step(300);
    }

    /// What the screen shows, by its texts; empty for nothing worth a picture.
    std::string Scene() {
        const std::string screen = game->Do("ui").dump();
        const auto shows = [&](std::string_view text) { return screen.find(text) != std::string::npos; };
        if (shows("BattleResultPanel")) return "result";
        if (shows("BossWarning")) return "boss";
        if (shows("HeadShots")) return "fight";
        return shows("RoomStrip/Level") && !shows("EnemyCount") ? "award" : "";
    }

    support::TempFolder data;
    std::optional<support::Driver> game;
};

TEST_F(BossStage, ShowsAFightAnAwardRoomTheBossAndTheResult) {
    std::set<std::string> pictured;
    for (int turn = 0; turn < 400 && !pictured.contains("result"); ++turn) {
        game->Do("bot 1.5");
        const std::string scene = Scene();
        if (scene.empty() || !pictured.insert(scene).second) continue;

        // A room or a panel first has to come into view.
        if (scene != "fight") game->Step(240);
        EXPECT_EQ(game->Do("shot " + support::Built("stage-" + scene + ".png"))["errors"], 0) << scene;
    }
    EXPECT_THAT(pictured, testing::ElementsAre("award", "boss", "fight", "result"));
}

}  // namespace
