/*
 * Plays the menus as a player does: a save is written, the game is started on it, and taps by path
 * move from screen to screen. What the driver reports as active is then queried to see where the
 * game stands. Leftovers are found by comparing object paths or object counts before and after a
 * trip. LookAt is virtual, so the shared steps that call it also take pictures in the runs by
 * language.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "support/game/driven_test.h"

namespace {

using support::Json;

/// A returning player, on the map.
class Menus : public support::DrivenTest {
protected:
    void LogIn(int stagesPassed, const std::string& locale = "en_US.UTF-8") {
        Quit();
        SaveReturningPlayer(stagesPassed);

        game.emplace(support::DriverOptions{.dataFolder = data.Path(), .locale = locale, .moreArguments = {"--shots"}});
        game->Step(90);
        LookAt("title");
        Tap("Login");
        // A failed ASSERT returns from LogIn alone; the calling test still runs on.
        ASSERT_TRUE(Shows("MainMapPanel"));
    }

    void Tap(const std::string& path) { TapThen(path, 90); }
    bool Shows(const std::string& className) { return !game->Find(className).empty(); }
    int Objects() { return game->Do("stats")["objects"]; }
    Json Texts() { return game->Do("ui")["texts"]; }

    // A multiset, so a second object at an already known path counts as a difference. The slash in
    // the prefix keeps the panel's own path in the result and drops just what lies below it.
    std::multiset<std::string> ActiveOutsideTheMap() {
        std::multiset<std::string> paths;
        for (const Json& object : game->Find("Transform")) {
            const std::string path = object["path"];
            if (!path.starts_with("MainMapPanel/")) paths.insert(path);
        }
        return paths;
    }

    void ExpectLegible() {
        for (const Json& text : Texts()) EXPECT_EQ(text["sound"], true) << text;
    }

    virtual void LookAt(const std::string&) { ExpectLegible(); }

    // Has to start on the map: the first Enter leads to the guns, the second into the battle.
    void PlayRound() {
        Tap("Enter");
        Tap("Enter");
        game->Do("bot 400");
        game->Step(600);
        ASSERT_TRUE(Shows("PraBattleResultPanel"));
        LookAt("victory");
        Tap("Continue");
        game->Step(600);
        ASSERT_TRUE(Shows("MainMapPanel"));
    }
};

TEST_F(Menus, ARoundLeadsFromTheMapThroughAStageBackToTheMapAndLeavesNothingBehind) {
    LogIn(3);
    const auto before = ActiveOutsideTheMap();
    PlayRound();
    EXPECT_EQ(Json::parse(data.Read("NudraData.bin"))["SaveVO"]["maxLevel"], 4);
    EXPECT_EQ(ActiveOutsideTheMap(), before);

    // The first battle's equipment is kept, hidden, for the next.
    const int withEquipment = Objects();
    PlayRound();
    EXPECT_EQ(Objects(), withEquipment);
}

TEST_F(Menus, GoingToTheGunsAndBackLeavesNothingBehind) {
    LogIn(3);
    const int before = Objects();
    Tap("Enter");
    EXPECT_FALSE(Shows("MainMapPanel"));
    Tap("Back");
    EXPECT_TRUE(Shows("MainMapPanel"));
    EXPECT_EQ(Objects(), before);
}

TEST_F(Menus, TheRatingPromptTakesTheFirstPressAndWhenPutOffWaitsForStage24) {
    LogIn(6);
    Tap("Enter");
    Tap("Enter");
    ASSERT_TRUE(Shows("EvaluateController"));
    Tap("Later");
    // Putting the prompt off must not start the stage by itself; it takes the next press of Enter.
    EXPECT_EQ(game->Step()["scene"], "Game");
    Tap("Enter");
    EXPECT_NE(game->Step(300)["scene"], "Game");

    // The 6 that raised the prompt above must now pass without it, while 24 raises it again.
    for (const int passed : {6, 24}) {
        LogIn(passed);
        Tap("Enter");
        Tap("Enter");
        EXPECT_EQ(Shows("EvaluateController"), passed == 24);
    }
}

TEST_F(Menus, ScrollingTheWholeMapShowsEverySettingAndMakesNoCell) {
    LogIn(1);
    const int before = Objects();
    std::set<int> seen;
    for (const int direction : {-1, 1}) {
        for (int swipe = 0; swipe < 14; ++swipe) {
            for (int move = 0; move <= 8; ++move) {
                // Nine points 120 apart: with direction -1 the finger goes from 1580 to 620, with
                // 1 from 620 to 1580. The lift below repeats the last point.
                game->Do(
                    fmt::format("touch {} 540 {}", move == 0 ? "down" : "move", 1100 + direction * (move - 4) * 120));
                game->Step(2);
            }
            game->Do(fmt::format("touch up 540 {}", 1100 + direction * 480));
            game->Step(10);
            // Read after each swipe, since a label may have scrolled away by the next; the set
            // gathers them.
            for (const Json& text : Texts()) {
                if (text["path"].get<std::string>().ends_with("Number"))
                    seen.insert(std::stoi(text["text"].get<std::string>()));
            }
        }
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({1, 11, 21, 31, 41}));
    EXPECT_EQ(Objects(), before);
}

class MenusIn : public Menus, public testing::WithParamInterface<const char*> {
protected:
    /// Also leaves a picture in the build folder, for a person to judge.
    void LookAt(const std::string& screen) override {
        ExpectLegible();
        game->Screenshot(fmt::format("{}-{}", GetParam(), screen));
    }
};

TEST_P(MenusIn, NoScreenClipsATextOrLacksAGlyph) {
    LogIn(6, GetParam());
    LookAt("map");

    game->Do("back");
    game->Step(30);
    LookAt("quit");
    Tap("No");

    Tap("Enter");
    LookAt("armoury");
    Tap("Enter");
    ASSERT_TRUE(Shows("EvaluateController"));
    LookAt("rating");
    Tap("Later");

    // Through a battle that is paused, and then lost.
    game->Do("tap Enter");
    // Sent without Tap, whose 90 steps could run past the loading screen.
    LookAt("loading");
    for (int second = 0; second < 300 && !Shows("PraBattleResultPanel"); ++second) {
        game->Step(60);
        ExpectLegible();
        // Pauses once, in the thirteenth round; the other rounds just check the texts.
        if (second != 12) continue;
        Tap("Pause");
        LookAt("pause");
        Tap("Resume");
    }
    game->Step(300);
    LookAt("defeat");
    Tap("Home");
    ASSERT_TRUE(Shows("MainMapPanel"));

    // No bot fought above, so the victory screen needs a round of its own.
    LogIn(1, GetParam());
    PlayRound();

    LogIn(15, GetParam());
    Tap("Enter");
    Tap("DailyGold");
    LookAt("daily-gold");
}

INSTANTIATE_TEST_SUITE_P(Language, MenusIn, testing::Values("de_DE", "ar_EG", "ja_JP", "th_TH", "ru_RU", "en_US"));

}  // namespace
