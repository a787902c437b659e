/*
 * Starts the game with practice profiles that differ in the levels passed, and reads from its
 * menus whether the button into combat is hidden, locked or open. Each launch replaces the profile
 * on disk while no game runs, so the next game loads the new one. The last launch goes through the
 * button, lets the bot play and looks for one more passed stage in the save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/records/PlayerInfo.pb.h"
#include "engine/platform/files.h"
#include "support/game/driven_test.h"
#include "support/game/practice_profile.h"

namespace {

using support::Json;
namespace data = kestrix::data;

constexpr int kCombatStagesPassed = 3;
/// The shipped features and the one that opens the way into combat from the practice menus.
constexpr const char* kFeaturesWithCombat = "5,10,12,13,14,15,22";

/// The button of the practice menus that leads into combat, by the practice levels that a returning player passed.
class WayIntoCombat : public support::DrivenTest {
protected:
    WayIntoCombat() { SaveReturningPlayer(kCombatStagesPassed, {{"alertEvaluateLv", -1}}); }

    // Quits before it writes: a game that still ran would save its own profile over the new one as
    // it quits.
    void Launch(int levelsPassed) {
        Quit();
        data::PlayerInfo profile = support::PracticeProfile(1, 23);
        profile.set_maxlevel(levelsPassed);
        data.Write("player.bin", profile.SerializeAsString());
        game.emplace(support::DriverOptions{.dataFolder = data.Path(),
                                            .moreArguments = {"--practice", "--features", kFeaturesWithCombat}});
        game->Step(90);
        TapThen("Login", 90);
    }
    std::string TextAt(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
        }
        return "";
    }
    // False for a missing button and for a covered one. A locked button still counts as shown, so
    // the lock is tested apart, with CanPress.
    bool Shows(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& button : ui["buttons"]) {
            if (button["path"].get<std::string>().ends_with(pathEnd)) return button["covered"] == false;
        }
        return false;
    }
    int CombatStagesPassed() {
        return Json::parse(engine::Files::Read(data.Path() + "/NudraData.bin").value())["SaveVO"]["maxLevel"];
    }
};

TEST_F(WayIntoCombat, ShowsFromTheFifteenthLevelOpensAtTheTwentiethAndLeadsIntoTheNextCombatStage) {
    Launch(14);
    EXPECT_FALSE(Shows("Dock/Combat"));

    Launch(15);
    ASSERT_TRUE(Shows("Dock/Combat"));
    EXPECT_FALSE(game->CanPress("Dock/Combat")) << "locked before the twentieth level";
    // The label names the next combat stage, "LV. 4" after 3 passed, while the text of the lock
    // names a practice level.
    EXPECT_EQ(TextAt("Dock/Combat/Face/Label"), fmt::format("LV. {}", kCombatStagesPassed + 1));
    EXPECT_EQ(TextAt("Dock/Combat/Unlock"), "LV. 20");

    Launch(20);
    ASSERT_TRUE(game->CanPress("Dock/Combat"));
    TapThen("Dock/Combat", 60);
    game->Do("bot 400");
    game->Step(300);
    EXPECT_EQ(CombatStagesPassed(), kCombatStagesPassed + 1) << "the bot won the next combat stage";
}

}  // namespace
