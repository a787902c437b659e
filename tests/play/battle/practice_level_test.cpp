#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "support/game/driver.h"
#include "support/game/practice_profile.h"
#include "support/game/shipped_tables.h"
#include "support/temp_folder.h"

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

    static bool Shows(support::Driver& game, const std::string& className, const std::string& pathEnd) {
        for (const auto& object : game.Find(className)) {
            if (object["path"].get<std::string>().ends_with(pathEnd)) return true;
        }
        return false;
    }

    /// Draws, steers the crosshair onto the middle of the targets that stand `distance` up the range, and lets go.
    static void ShootBetweenTargetsAt(support::Driver& game, float distance) {
        float fingerX = 480, fingerY = 700;
        game.Do(fmt::format("touch down {} {}", fingerX, fingerY));
        for (int look = 0; look < 200; ++look) {
            float x = 0, y = 0;
            int count = 0;
            for (const auto& target : game.Find("TargetController")) {
                if (std::abs(target["world"][2].get<float>() - distance) > 0.5f) continue;
                x += target["x"].get<float>();
                y += target["y"].get<float>();
                ++count;
            }
            if (count == 0) break;
            const auto crosshair = game.Find("CrosshairObject").at(0);
            // The middle of a bottle stands a little above its foot.
            const float errorX = x / count - crosshair["x"].get<float>();
            const float errorY = y / count + 20 - crosshair["y"].get<float>();
            const float error = std::hypot(errorX, errorY);
            if (look > 60 && error < 6) break;
            if (error > 4) {
                const float share = std::min(1.0f, 12 / error) / 4;
                fingerX += errorX * share;
                fingerY += errorY * share;
                game.Do(fmt::format("touch move {} {}", fingerX, fingerY));
            }
            game.Step(2);
        }
        game.Do(fmt::format("touch up {} {}", fingerX, fingerY));
    }
};

TEST_F(PracticeLaunch, GivesTheGameOfTheMenusWithItsPauseDialogAndItsStamina) {
    support::Driver game = Launch(101);
    game.Step(420);
    ASSERT_TRUE(OnTheShootingGround(game));
    game.Do("tap ShootRootPanel/Pause");
    game.Step(30);
    ASSERT_TRUE(game.CanPress("ShootQuit/Panel/Resume")) << "the pause button opens the dialog";
    game.Do("tap ShootQuit/Panel/Resume");
    game.Step(30);
    EXPECT_FALSE(game.CanPress("ShootQuit/Panel/Resume"));

    // Every shot into the sky, and no more for a video: the level is lost.
    support::ShootIntoTheSky(game);
    game.Do("tap Resurrection/Panel/Close");
    game.Step(600);
    ASSERT_TRUE(game.CanPress("Lost/Buttons/Home"));
    game.Do("tap Lost/Buttons/Home");
    game.Step(300);
    game.Do("tap Level101/Level");
    std::string energy = "(none)";
    for (int look = 0; look < 20 && energy == "(none)"; ++look) {
        game.Step(10);
        const auto screen = game.Do("ui");
        for (const auto& text : screen["texts"]) {
            if (text["path"].get<std::string>().ends_with("LeveLEnterInfo/Panel/Energy/Value")) energy = text["text"];
        }
    }
    EXPECT_EQ(energy, "4") << "one point of the five spent, as after a level chosen on the map";
    EXPECT_EQ(game.Step()["errors"], 0);
}

TEST_F(PracticeLaunch, LoadsTheFieldAndFirstRoundOfEveryShippedLevelWithoutAnError) {
    for (const int level : support::PracticeLevelIds()) {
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
    for (const int level : {101, 104, 106, 109, 111, 113, 114}) {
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

TEST_F(PracticeLaunch, AShotgunShotThroughTwoBottlesShowsTheComboAndFliesItsEnergyIntoTheCrown) {
    support::Driver game = Launch(104, {"--shots"});
    game.Step(420);
    ASSERT_TRUE(Shows(game, "CrownAccessInfo", "Scores/Crown/Access"));
    EXPECT_FALSE(Shows(game, "Image", "Energy/Slots/S2/Lit"));

    // The pair of bottles on the near line stands close enough for one shot to take both.
    ShootBetweenTargetsAt(game, 21);
    bool combo = false, energy = false;
    for (int look = 0; look < 60 && !(combo && energy && Shows(game, "Image", "Energy/Slots/S2/Lit")); ++look) {
        game.Step(6);
        const bool bothUp = combo && energy;
        combo |= game.Do("ui").dump().find("FloatingWords/ComboTip/Tip/Word") != std::string::npos;
        energy |= !game.Find("EnergonItem").empty();
        if (!bothUp && combo && energy) game.Screenshot("practice-combo");
    }
    EXPECT_TRUE(combo);
    EXPECT_TRUE(energy);
    // The crown's slots fill from the last.
    EXPECT_TRUE(Shows(game, "Image", "Energy/Slots/S2/Lit"));
    EXPECT_FALSE(Shows(game, "Image", "Energy/Slots/S1/Lit"));
    EXPECT_EQ(game.Step(60)["errors"], 0);
}

TEST_F(PracticeLaunch, ALevelEnteredWithAStoredTrialWeaponShowsItAndFightsWithIt) {
    // What the entry dialog's wheel leaves when it stops on a weapon of the level.
    support::TempFolder data;
    data.Write("preferences.json", R"({"101REWARD": "30"})");
    support::Driver game({.dataFolder = data.Path(), .moreArguments = {"--practice-level", "101", "--shots"}});
    const auto sprite = [&](const std::string& pathEnd) {
        for (const auto& image : game.Find("Image")) {
            if (image["path"].get<std::string>().ends_with(pathEnd))
                return image["fields"]["sprite"].get<std::string>();
        }
        return std::string("(none)");
    };
    bool shown = false;
    for (int quarter = 0; quarter < 80 && !shown; ++quarter) {
        game.Step(15);
        shown = sprite("Rewards/Lottery/Weapon") == "Weapon/WeaponDiagram/30";
    }
    ASSERT_TRUE(shown) << "the prize shows as the level starts";
    game.Step(30);
    game.Screenshot("trial-weapon");

    game.Step(210);
    EXPECT_EQ(sprite("Magazine/Rifle/Icon"), "Hud/Practice/Arrow") << "the crossbow is in hand";
    const auto played = game.Do("bot 150");
    EXPECT_EQ(played["scene"], "Game");
    EXPECT_EQ(played["errors"], 0);
    game.Step();
    // A prize won before the profile kept them is spent in the profile, which reads before the preferences.
    const kestrix::data::PlayerInfo kept = support::KeptProfile(data);
    const bool spent = std::ranges::any_of(
        kept.keptvalues(), [](const auto& entry) { return entry.key() == "101REWARD" && entry.value() == 0; });
    EXPECT_TRUE(spent) << "a weapon prize is used up once it is in hand";
}

TEST_F(PracticeLaunch, CountsARoundsTargetsDownAsTheBotHitsThemByTouch) {
    support::Driver game = Launch(109);
    game.Step(300);
    const auto count = [&game] {
        const support::Json screen = game.Do("ui");
        for (const auto& text : screen["texts"]) {
            if (text["path"].get<std::string>().ends_with("TargetCounter/Bar/Count"))
                return text["text"].get<std::string>();
        }
        return std::string();
    };
    ASSERT_EQ(count(), "2/2");

    // Looked at between the bot's shots, which each take it about two seconds.
    std::string seen = count();
    for (int turn = 0; turn < 15 && seen == "2/2"; ++turn) {
        EXPECT_EQ(game.Do("bot 2")["errors"], 0);
        seen = count();
    }
    EXPECT_THAT(seen, testing::AnyOf("1/2", "0/2"));
}

}  // namespace
