/*
 * Drives the target-practice menus through the back key and checks what each press closes and
 * where it leads. Every case starts the game afresh on a prepared profile, opens something by
 * tapping, presses back and then looks for the quit question and the buttons of the map. The
 * helpers step the game after each action, because a screen needs frames to come and go before its
 * buttons tell anything.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driven_test.h"
#include "support/game/practice_profile.h"

namespace {

using support::Json;

constexpr int kLongsight = 1, kMagpie = 23;

/// The back key on the target-practice menus goes as a phone's does: it closes what is on top, and asks to quit only
/// from the map.
class BackKey : public support::DrivenTest {
protected:
    // Can be called several times in one test, since it ends the running game before it replaces
    // the files. The list of arguments must not be empty, as its first entry decides about the
    // login.
    void Launch(int stamina = 5, const std::vector<std::string>& more = {"--practice"}) {
        Quit();
        SaveReturningPlayer(3, {{"alertEvaluateLv", -1}});
        kestrix::data::PlayerInfo profile = support::PracticeProfile(kLongsight, kMagpie);
        profile.set_hp(stamina);
        // The profile of the last launch would be taken for a sound one that the new file was cut from.
        std::filesystem::remove(data / "player.bin.previous");
        data.Write("player.bin", profile.SerializeAsString());
        support::DriverOptions options{.dataFolder = data.Path(), .moreArguments = more};
        game.emplace(options);
        game->Step(90);
        // Only the start into the menus goes by way of the login button; the other arguments lead
        // straight to a record list or a level.
        if (more.front() == "--practice") TapThen("Login", 200);
    }
    Json Back() {
        game->Do("back");
        return game->Step(60);
    }
    bool AsksToQuit() {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (text["text"] == "QUIT?") return true;
        }
        return false;
    }
    bool OnTheMap() { return game->CanPress("Level101/Level") && game->CanPress("Dock/Shop"); }
};

TEST_F(BackKey, AsksToQuitFromTheMapAndClosesThatQuestionAgain) {
    Launch();
    ASSERT_TRUE(OnTheMap());
    Back();
    EXPECT_TRUE(AsksToQuit());
    // The second press must answer the question with no: the game goes on running and the map is
    // back.
    EXPECT_FALSE(Back()["quit"]);
    EXPECT_FALSE(AsksToQuit());
    EXPECT_TRUE(OnTheMap());
}

TEST_F(BackKey, ClosesTheScreenOrDialogOverTheMap) {
    struct Case {
        std::vector<const char*> openers;
        /// A button of what it opens.
        const char* opened;
        // With no stamina left, Play opens the countdown dialog instead of the level, which is how
        // the second case gets there.
        int stamina = 5;
    };
    for (const Case& screen :
         {Case{{"Level101/Level"}, "LeveLEnterInfo/Panel/Play"},
          Case{{"Level101/Level", "LeveLEnterInfo/Panel/Play"}, "PhysicalVauleCountDownNew/Panel/Close", 0},
          Case{{"Dock/Shop"}, "ShopPanel/Screen/Back"}, Case{{"Dock/Gear"}, "Settings/Panel/Music"}}) {
        SCOPED_TRACE(screen.opened);
        // A fresh launch for each case keeps a screen left open by one from hiding a failure in
        // the next.
        Launch(screen.stamina);
        for (const char* opener : screen.openers) TapThen(opener, 90);
        ASSERT_TRUE(game->CanPress(screen.opened));
        Back();
        EXPECT_FALSE(AsksToQuit());
        EXPECT_FALSE(game->CanPress(screen.opened));
        // The screen must be gone after the steps within Back; the map gets 60 more before its
        // buttons have to answer.
        game->Step(60);
        EXPECT_TRUE(OnTheMap());
    }
}

TEST_F(BackKey, LeavesTheRecordListAndGoesHomeFromTheResult) {
    Launch(5, {"--records"});
    // The stepping happens in the condition, so the body is empty. It gives up after 30 * 30 = 900
    // steps, and the check below then reports the missing list.
    for (int second = 0; second < 30 && game->Step(30)["scene"] != "Rec"; ++second) {
    }
    ASSERT_TRUE(game->CanPress("RecRoot/Back"));
    Back();
    EXPECT_NE(game->Step(120)["scene"], "Rec");
    EXPECT_FALSE(AsksToQuit());

    Launch(5, {"--practice-level", "101"});
    game->Step(60);
    game->Do("bot 250");
    for (int second = 0; second < 20 && !game->CanPress("Won/Buttons/Home"); ++second) {
        // The panel with the reward may stand before the result, and has to be collected for the
        // Home button to be reached.
        if (game->CanPress("Settle/Panel/Collect")) game->Do("tap Settle/Panel/Collect");
        game->Step(60);
    }
    ASSERT_TRUE(game->CanPress("Won/Buttons/Home"));
    Back();
    EXPECT_FALSE(AsksToQuit());
    game->Step(120);
    EXPECT_FALSE(game->CanPress("Won/Buttons/Home"));
    EXPECT_TRUE(OnTheMap());
}

}  // namespace
