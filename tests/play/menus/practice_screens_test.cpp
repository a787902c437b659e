#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driven_test.h"
#include "support/game/practice_profile.h"

namespace {

using support::Json;
using testing::IsEmpty;
namespace data = kestrix::data;

constexpr int kLongsight = 1, kKestrel = 14, kMagpie = 23, kRook = 27;
/// The shipped features but for the one that opens the shop in place of the backpack.
constexpr const char* kBackpackFeatures = "5,10,13,15,22";

/// A returning player's target-practice menus and the screens that they open, each looked at for a button that a
/// player sees but cannot reach, because something else lies over it.
class PracticeScreens : public support::DrivenTest {
protected:
    PracticeScreens() { SaveReturningPlayer(3, {{"alertEvaluateLv", -1}}); }

    void Launch(const data::PlayerInfo& profile, const std::vector<std::string>& more = {}) {
        Quit();
        data.Write("player.bin", profile.SerializeAsString());
        support::DriverOptions options{.dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}};
        options.moreArguments.insert(options.moreArguments.end(), more.begin(), more.end());
        game.emplace(options);
        game->Step(90);
        TapThen("Login", 90);
    }
    static data::PlayerInfo Profile(int levelsPassed, int dollars = 0) {
        data::PlayerInfo profile = support::PracticeProfile(kLongsight, kMagpie, dollars);
        profile.set_maxlevel(levelsPassed);
        return profile;
    }
    /// The buttons of the screen whose path holds `screen` that lie under something else.
    std::vector<std::string> CoveredOn(const std::string& screen) {
        std::vector<std::string> covered;
        const Json ui = game->Do("ui");
        for (const Json& button : ui["buttons"]) {
            const std::string path = button["path"];
            if (path.find(screen) != std::string::npos && button["covered"] == true) covered.push_back(path);
        }
        return covered;
    }
    /// The text that a player reads at the node whose path ends so; empty when none shows.
    std::string TextAt(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
        }
        return "";
    }
    bool Shows(const std::string& pathEnd) { return Shows("", pathEnd); }
    /// Whether a picture shows at a node whose path holds `within` and ends so.
    bool Shows(const std::string& within, const std::string& pathEnd) {
        const Json images = game->Find("Image");
        return std::ranges::any_of(images, [&](const Json& image) {
            const std::string path = image["path"];
            return path.find(within) != std::string::npos && path.ends_with(pathEnd);
        });
    }
    /// Wins the first level from the map, and looks at its settlement and the result that follows it.
    void PlayAndWin(bool newer);
    /// Drags the map by that much, in steps that a finger takes, and lets it come to rest.
    void DragTheMap(int up) {
        game->Do("touch down 540 1100");
        game->Step(2);
        for (int moved = 0; moved <= 10; ++moved) {
            game->Do(fmt::format("touch move 540 {}", 1100 + up * moved / 10));
            game->Step(1);
        }
        game->Do(fmt::format("touch up 540 {}", 1100 + up));
        game->Step(120);
    }
};

TEST_F(PracticeScreens, NoLevelOfTheMapLiesUnderItsHeaderOrItsDockWhereverItIsScrolled) {
    for (const int passed : {3, 9}) {
        SCOPED_TRACE(fmt::format("{} levels passed", passed));
        Launch(Profile(passed));
        EXPECT_TRUE(game->CanPress(fmt::format("Level{}/Level", 101 + passed))) << "the next level is in sight";
        game->Screenshot(fmt::format("practice-map-{}", passed));
        for (const int drag : {0, -150, -150, -150, -150, 200, 200, 200, 200, 200, 200, 200}) {
            DragTheMap(drag);
            EXPECT_THAT(CoveredOn("GameRootNew/Practice"), IsEmpty()) << "after a drag of " << drag;
        }
    }
}

TEST_F(PracticeScreens, WithEveryLevelPassedTheMapShowsItsLastLevels) {
    // More levels than the map has, which the profile reads back as every level passed.
    Launch(Profile(999));
    const Json ui = game->Do("ui");
    std::vector<std::string> levels;
    for (const Json& button : ui["buttons"]) {
        const std::string path = button["path"];
        if (path.find("GameRootNew/Practice") != std::string::npos && path.ends_with("/Level") &&
            button["interactable"] == true && button["covered"] == false) {
            levels.push_back(path);
        }
    }
    EXPECT_THAT(levels, testing::Not(IsEmpty())) << "no level of the map is in sight";
    game->Screenshot("practice-map-all-passed");
}

}  // namespace

TEST_F(PracticeScreens, TheLevelEntryShowsItsLevelWeaponStaminaAndWheelWithNothingOverAnything) {
    for (const int passed : {1, 5, 12, 13}) {
        SCOPED_TRACE(fmt::format("{} levels passed", passed));
        Launch(Profile(passed));
        const std::string level = fmt::format("Level{}/", 101 + passed);
        const bool timed = Shows(level, "/Timed/Class");
        TapThen(level + "Level", 90);
        ASSERT_TRUE(game->CanPress("LeveLEnterInfo/Panel/Close"));
        EXPECT_THAT(CoveredOn("LeveLEnterInfo"), IsEmpty());
        EXPECT_EQ(TextAt("LeveLEnterInfo/Panel/Energy/Word"), "Stamina") << "the figure says what it counts";
        EXPECT_EQ(Shows("LeveLEnterInfo/", "Weapon/Timed"), timed) << "as the map marks a level against the clock";
        game->Screenshot(fmt::format("practice-entry-{}", passed));
        if (passed != 12) continue;
        // The free turn of level 13, spun and stopped on its prize.
        TapThen("LeveLEnterInfo/Panel/Spin", 40);
        game->Screenshot("practice-entry-spinning");
        game->Step(240);
        ASSERT_TRUE(game->CanPress("Prize/Enter"));
        EXPECT_THAT(CoveredOn("LeveLEnterInfo"), IsEmpty());
        game->Screenshot("practice-entry-won");
    }
}

/// The stars of a medal lit on the screen whose path holds `screen`.
int LitStars(support::Driver& game, const std::string& screen) {
    int lit = 0;
    const Json images = game.Find("Image");
    for (const Json& image : images) {
        const std::string path = image["path"];
        if (path.find(screen) == std::string::npos) continue;
        for (const char* star : {"Stars/Copper", "Stars/Silver", "Stars/Gold"}) lit += path.ends_with(star);
    }
    return lit;
}

TEST_F(PracticeScreens, AWonLevelEndsInOneResultThatTheMenusCarryOnWithTheSameLevelAndStars) {
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "with the backpack's result" : "with the shipped result");
        PlayAndWin(newer);
    }
}

void PracticeScreens::PlayAndWin(bool newer) {
    Launch(Profile(0), newer ? std::vector<std::string>{"--features", kBackpackFeatures} : std::vector<std::string>{});
    TapThen("Level101/Level", 90);
    TapThen("LeveLEnterInfo/Panel/Play", 600);
    // Spells long enough for an aimed shot, since each ends by letting go of the thumb, which shoots.
    for (int spell = 0; spell < 90 && game->Find("GameWinSettle").empty(); ++spell) game->Do("bot 3");
    ASSERT_FALSE(game->Find("GameWinSettle").empty()) << "the level is won";
    // The medal's stars light one by one as the settlement counts up, and a lower medal's settlement is the shorter.
    std::string verdict;
    int stars = 0;
    for (int look = 0; look < 20 && !game->Find("GameWinSettle").empty(); ++look) {
        game->Step(10);
        if (const std::string ribbon = TextAt("SettlePanelOfWinNew/Panel/Ribbon/Label"); !ribbon.empty())
            verdict = ribbon;
        if (const int lit = LitStars(*game, "SettlePanelOfWinNew"); lit > stars) {
            stars = lit;
            game->Screenshot("practice-settlement");
        }
    }
    ASSERT_GT(stars, 0);
    ASSERT_FALSE(verdict.empty());

    const std::string panel = newer ? "BattleResultPanel" : "WinOrLosePanel";
    const std::string screen = newer ? "BattleResultPanel" : "WinOrFai_lPanel";
    for (int second = 0; second < 20 && game->Find(panel).empty(); ++second) game->Step(60);
    ASSERT_FALSE(game->Find(panel).empty());
    game->Step(60);
    EXPECT_EQ(TextAt(screen + "/Won/Verdict/Level/Number"), "1");
    EXPECT_EQ(LitStars(*game, screen), stars);
    const Json ui = game->Do("ui");
    for (const Json& text : ui["texts"]) EXPECT_NE(text["text"], verdict) << "the verdict is told once: " << text;
    EXPECT_THAT(CoveredOn(screen + "/Won"), IsEmpty());
    // The shipped result brings the level's bonus over itself; once that is taken, the way on is free.
    const std::string onwards = newer ? "BattleResultPanel/Won/Buttons/Next" : "Won/Buttons/Next";
    for (int second = 0; second < 10 && !game->CanPress(onwards); ++second) {
        if (game->CanPress("Unlock/Settle/Panel/Collect")) TapThen("Unlock/Settle/Panel/Collect", 30);
        game->Step(60);
    }
    ASSERT_TRUE(game->CanPress(onwards));
    EXPECT_THAT(CoveredOn(screen + "/Won"), IsEmpty());
    game->Screenshot(newer ? "practice-result-newer" : "practice-result");
}

TEST_F(PracticeScreens, TheShopItsTabsAndAPurchaseLeaveNothingPressableUnderAnything) {
    data::PlayerInfo profile = Profile(3, 2000);
    for (const int weapon : {kKestrel, 7}) {
        auto& stocked = *profile.add_weapons();
        stocked.set_key(weapon);
        stocked.set_value(data::InStock);
    }
    Launch(profile);
    TapThen("Dock/Shop", 90);
    game->Screenshot("shop-rifles");
    EXPECT_THAT(CoveredOn("ShopPanel"), IsEmpty());
    EXPECT_TRUE(Shows("ShopPanel/Screen/More/Cue/Arrow")) << "the cells go on below the screen's edge";
    TapThen(fmt::format("Content/{}/Face", kKestrel), 30);
    game->Screenshot("shop-buyable");
    TapThen("Tabs/Shotguns", 90);
    game->Screenshot("shop-shotguns");
    EXPECT_THAT(CoveredOn("ShopPanel"), IsEmpty());
    TapThen("Tabs/Rifles", 90);
    TapThen(fmt::format("Content/{}/Face", kKestrel), 30);
    TapThen("Screen/Action", 20);
    for (int i = 0; i < 4; ++i) {
        game->Screenshot(fmt::format("gain-{}", i));
        game->Step(30);
    }
    EXPECT_THAT(CoveredOn("Gain_weaponNew"), IsEmpty());
}

TEST_F(PracticeScreens, TheBackpackLeavesNothingPressableUnderAnything) {
    data::PlayerInfo profile = Profile(3, 4050);
    auto& fragments = *profile.add_weaponfragments();
    fragments.set_key(kRook);
    fragments.set_value(20);
    Launch(profile, {"--features", kBackpackFeatures});
    TapThen("Dock/Shop", 90);
    game->Screenshot("backpack-rifles");
    EXPECT_THAT(CoveredOn("BackpackPanel"), IsEmpty());
    EXPECT_TRUE(Shows("BackpackPanel/Screen/More/Cue/Arrow")) << "the slots go on below the screen's edge";
    TapThen("Tabs/Shotguns", 90);
    TapThen(fmt::format("Content/{}", kRook), 30);
    game->Screenshot("backpack-shotguns");
    EXPECT_THAT(CoveredOn("BackpackPanel"), IsEmpty());
}

TEST_F(PracticeScreens, TheWeaponsEarnedByVideosOpenOnTheWeaponThatTheShopShows) {
    for (const auto& [tab, weapon] : {std::pair{"Rifles", 17}, {"Rifles", 31}, {"Shotguns", 36}}) {
        SCOPED_TRACE(weapon);
        Launch(Profile(9));
        TapThen("Dock/Shop", 90);
        TapThen(fmt::format("Tabs/{}", tab), 90);
        TapThen(fmt::format("Content/{}/Face", weapon), 30);
        const std::string chosen = TextAt("ShopPanel/Screen/GunName");
        ASSERT_TRUE(game->CanPress("Action/ByVideos"));
        TapThen("Action/ByVideos", 90);
        EXPECT_EQ(TextAt("AdRewardPanel/Screen/GunName"), chosen);
        game->Screenshot(fmt::format("ad-rewards-{}", weapon));
    }
}
