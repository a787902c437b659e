#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "support/game/driven_test.h"

namespace {

using support::Json;

/// The driver's wall clock when it is not told otherwise.
constexpr std::int64_t kDriverClock = 1700000000;

/// The game with the launch option of the target-practice menus, played by touches.
class PracticeMenus : public support::DrivenTest {
protected:
    void Start(const std::string& locale = "en_US.UTF-8", std::vector<std::string> more = {}) {
        Quit();
        more.insert(more.begin(), {"--practice", "--shots"});
        game.emplace(support::DriverOptions{.dataFolder = data.Path(), .locale = locale, .moreArguments = more});
        game->Step(90);
        Tap("Login");
    }
    /// A returning player, who has passed that many combat stages.
    void Return(int stagesPassed, const std::string& locale = "en_US.UTF-8", std::vector<std::string> more = {}) {
        Quit();
        SaveReturningPlayer(stagesPassed);
        Start(locale, std::move(more));
    }
    void Tap(const std::string& path) { TapThen(path, 90); }
    bool Shows(const std::string& className) { return !game->Find(className).empty(); }
    /// The text that a player reads at the node whose path ends so; empty when none shows.
    std::string TextAt(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
        }
        return "";
    }
    bool StepUntilPressable(const std::string& pathEnd, int seconds) {
        for (int second = 0; second < seconds && !game->CanPress(pathEnd); ++second) game->Step(60);
        return game->CanPress(pathEnd);
    }
    /// Takes the currency that a level gives the first time it is won, which counts up over the result.
    void CollectTheLevelsReward() {
        ASSERT_TRUE(StepUntilPressable("Unlock/Settle/Panel/Collect", 8));
        Tap("Unlock/Settle/Panel/Collect");
        EXPECT_FALSE(Shows("UnlockPanel3D")) << "the count-up goes once it has paid";
    }
    bool StepUntilScene(const std::string& scene, int seconds = 20) {
        for (int second = 0; second < seconds; ++second) {
            if (game->Step(60)["scene"] == scene) return true;
        }
        return false;
    }

    /// A new player's first combat stage, won by the bot, and home from its result to the practice map.
    void FromAFreshStartToTheMap() {
        Start();
        game->Do("bot 400");
        game->Step(600);
        Tap("Won/Buttons/Home");
        ASSERT_TRUE(Shows("ChallengeItem"));
    }
    /// From the map through the level's entry dialog onto its shooting ground.
    void PlayFromTheMap(int levelId) {
        Tap(fmt::format("Level{}/Level", levelId));
        ASSERT_TRUE(Shows("EnterViewPanel"));
        Tap("LeveLEnterInfo/Panel/Play");
        ASSERT_TRUE(StepUntilScene("PracticeLevel"));
        game->Step(300);
    }
    /// Shoots into the sky until the shots are spent and the offer of more comes, and declines it.
    void MissEveryShot() {
        for (int shot = 0; shot < 12 && !game->CanPress("Resurrection/Panel/Close"); ++shot) {
            game->Do("touch down 540 700");
            game->Step(5);
            game->Do("touch move 300 1700");
            game->Step(30);
            game->Do("touch move 100 1900");
            game->Step(30);
            game->Do("touch up 100 1900");
            game->Step(200);
        }
        Tap("Resurrection/Panel/Close");
    }
    /// Wins the level by the bot and takes its first-win reward, which leaves the result's buttons pressable.
    void WinTheLevel() {
        game->Do("bot 150");
        CollectTheLevelsReward();
        ASSERT_TRUE(StepUntilPressable("Won/Buttons/Next", 4));
    }
    /// Where a player finds the button whose path ends so.
    std::pair<float, float> PlaceOf(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& button : ui["buttons"]) {
            if (button["path"].get<std::string>().ends_with(pathEnd)) return {button["x"], button["y"]};
        }
        ADD_FAILURE() << "no button " << pathEnd;
        return {0, 0};
    }
    /// One finger a place, all coming down in one step and lifting in the next, as a hurried player's do.
    void PressTogether(const std::vector<std::pair<float, float>>& places) {
        for (const std::string phase : {"down", "up"}) {
            for (std::size_t finger = 0; finger < places.size(); ++finger) {
                game->Do(
                    fmt::format("touch {} {} {} {}", phase, places[finger].first, places[finger].second, finger + 1));
            }
            game->Step();
        }
    }
    std::string SpriteOf(const std::string& pathEnd) {
        for (const Json& image : game->Find("Image")) {
            if (image["path"].get<std::string>().ends_with(pathEnd)) return image["fields"]["sprite"];
        }
        return "(none)";
    }

    void LookAt(const std::string& name) {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) EXPECT_EQ(text["sound"], true) << text;
        game->Screenshot(name);
    }
};

TEST_F(PracticeMenus, AFirstStartStillFightsTheFirstStageAndThenComesToThePracticeMap) {
    Start();
    EXPECT_NE(game->Step()["scene"], "Game") << "a new player goes straight into combat";
    game->Do("bot 400");
    game->Step(600);
    ASSERT_TRUE(Shows("WinOrLoseOfPractice")) << "the combat result of the practice menus";
    Tap("Won/Buttons/Home");
    ASSERT_TRUE(Shows("GameView"));
    EXPECT_TRUE(Shows("ChallengeItem"));
    EXPECT_FALSE(Shows("MainMapPanel"));
}

TEST_F(PracticeMenus, AFreshPlayerWinsALevelFromTheMapIsPaidItsCountedUpSettlementAndGoesOnToTheNext) {
    FromAFreshStartToTheMap();
    EXPECT_EQ(TextAt("Header/Dollars/Amount"), "0");
    PlayFromTheMap(101);

    // The bot plays until the settlement shows, whose figure is then read while it counts. Each spell ends by letting
    // go of the thumb, which shoots: a spell is long enough for an aimed shot and short enough to catch the count.
    for (int spell = 0; spell < 60 && !Shows("GameWinSettle"); ++spell) game->Do("bot 3");
    std::vector<int> counted;
    for (int step = 0; step < 60 && Shows("GameWinSettle"); ++step) {
        const std::string figure = TextAt("SettlePanelOfWinNew/Panel/Coins/Amount");
        if (!figure.empty() && (counted.empty() || counted.back() != std::stoi(figure))) {
            counted.push_back(std::stoi(figure));
        }
        game->Step(6);
    }
    ASSERT_GE(counted.size(), 2u) << "the settlement counts its dollars up";
    EXPECT_TRUE(std::ranges::is_sorted(counted));
    EXPECT_GT(counted.back(), 0);

    game->Step(300);
    ASSERT_TRUE(Shows("WinOrLosePanel"));
    EXPECT_EQ(TextAt("Won/Verdict/Level/Number"), "1");
    EXPECT_EQ(TextAt("Lost/Verdict/Ribbon/Label"), "");
    // The level's own reward is counted up on the result and paid when it is collected, and the settlement's
    // winnings fly into the header on the map.
    EXPECT_EQ(TextAt("WinOrFai_lPanel/Wallet/Dollars/Amount"), "0");
    CollectTheLevelsReward();
    const int rewarded = std::stoi(TextAt("WinOrFai_lPanel/Wallet/Dollars/Amount"));
    EXPECT_EQ(rewarded, 20);
    Tap("Won/Buttons/Next");
    game->Step(180);
    ASSERT_TRUE(Shows("EnterViewPanel")) << "the next level's entry opens";
    EXPECT_EQ(TextAt("Header/Dollars/Amount"), std::to_string(rewarded + counted.back()));
    EXPECT_EQ(TextAt("LeveLEnterInfo/Panel/Level/Number"), "2");
    // Under the entry the winnings popped up at the level won; once they have flown, the map shows nothing of them.
    Tap("LeveLEnterInfo/Panel/Close");
    game->Step(120);
    EXPECT_TRUE(game->Find("Image").dump().find("Winnings/Popup") == std::string::npos);
    LookAt("practice-map-after-a-win");
}

TEST_F(PracticeMenus, AFailedLevelCostsStaminaIsTriedAgainFromItsResultAndTheStaminaComesBackWithTime) {
    FromAFreshStartToTheMap();
    Tap("Level101/Level");
    EXPECT_EQ(TextAt("LeveLEnterInfo/Panel/Energy/Value"), "5");
    Tap("LeveLEnterInfo/Panel/Close");
    game->Step(60);
    PlayFromTheMap(101);

    MissEveryShot();
    game->Step(600);
    ASSERT_TRUE(Shows("WinOrLosePanel"));
    EXPECT_EQ(TextAt("Won/Verdict/Level/Number"), "") << "a failed level is no victory";
    EXPECT_EQ(TextAt("Lost/Panel/Score/Figure"), "0");
    Tap("Lost/Buttons/Retry");
    ASSERT_TRUE(StepUntilScene("PracticeLevel")) << "the level is tried again";
    game->Step(300);
    MissEveryShot();
    game->Step(600);
    ASSERT_TRUE(Shows("WinOrLosePanel"));

    Tap("Lost/Buttons/Home");
    Tap("Level101/Level");
    EXPECT_EQ(TextAt("LeveLEnterInfo/Panel/Energy/Value"), "3") << "a point for each failure";
    EXPECT_THAT(game->Do("ui").dump(),
                testing::ContainsRegex("Refill/Time\",\"sound\":true,\"text\":\"[0-9][0-9]:[0-9][0-9]\""))
        << "the time to the next point";

    // A point comes back every half hour, also while the game is closed.
    Quit();
    game.emplace(support::DriverOptions{
        .dataFolder = data.Path(), .unixNow = kDriverClock + 3 * 1800, .moreArguments = {"--practice", "--shots"}});
    game->Step(90);
    Tap("Login");
    Tap("Level101/Level");
    EXPECT_EQ(TextAt("LeveLEnterInfo/Panel/Energy/Value"), "5");
}

TEST_F(PracticeMenus, TheSettingsHoldTheirSwitchesAfterARestart) {
    Return(3);
    ASSERT_TRUE(Shows("GameView"));
    Tap("Dock/Gear");
    Tap("Settings/Panel/Music");
    EXPECT_EQ(SpriteOf("Music/Face/Icon"), "Icons/MusicOff");
    Tap("Settings/Panel/Close");

    Return(3);
    Tap("Dock/Gear");
    EXPECT_EQ(SpriteOf("Music/Face/Icon"), "Icons/MusicOff");
    EXPECT_EQ(SpriteOf("Sound/Face/Icon"), "Icons/SoundOn");
}

TEST_F(PracticeMenus, ALevelLeftFromItsPauseTakesItsGroundAlongOutOfTheShop) {
    Return(3);
    PlayFromTheMap(101);
    Tap("ShootRootPanel/Pause");
    Tap("Choices/Home");
    ASSERT_TRUE(StepUntilScene("Game"));
    game->Step(120);
    Tap("Dock/Shop");
    ASSERT_TRUE(Shows("WeaponShopPanel"));
    // The ground outlasts the battle's scene; left shown it stands in front of the shop's middle.
    for (const Json& mesh : game->Find("MeshRenderer")) {
        EXPECT_FALSE(mesh["path"].get<std::string>().starts_with("UnPack/Fields/")) << mesh["path"];
    }
}

TEST_F(PracticeMenus, ALevelSentToItsReplayIsNotLeftAgainByItsPauseAndHomeWhileItGoes) {
    // Home pressed as the dialog opens, as the old battle goes and as the replay loads: it went home, quit the game or
    // broke the replay's load.
    for (const int wait : {14, 20, 40}) {
        SCOPED_TRACE(wait);
        Return(3);
        PlayFromTheMap(101);
        Tap("ShootRootPanel/Pause");
        const auto home = PlaceOf("Choices/Home");
        // The battle plays on for a moment before it is left, and its pause button works.
        TapThen("Choices/Replay", 25);
        TapThen("ShootRootPanel/Pause", wait);
        PressTogether({home});

        if (!StepUntilScene("PracticeLevel")) {
            ADD_FAILURE() << "the replay is lost: " << game->Step();
            continue;
        }
        game->Step(420);
        EXPECT_TRUE(game->CanPress("ShootRootPanel/Pause")) << "the level is played again";
    }
}

TEST_F(PracticeMenus, AWonLevelsReplayAndNextPressedAtOnceReplayItWithoutTheNextLevelsEntryOverTheBattle) {
    Return(3);
    PlayFromTheMap(101);
    WinTheLevel();
    PressTogether({PlaceOf("Won/Buttons/Replay"), PlaceOf("Won/Buttons/Next")});

    ASSERT_TRUE(StepUntilScene("PracticeLevel"));
    game->Step(420);
    EXPECT_TRUE(game->CanPress("ShootRootPanel/Pause"));
    EXPECT_FALSE(Shows("EnterViewPanel"));
}

TEST_F(PracticeMenus, NextPressedTwiceAtOnceOpensNoEntryOverTheSettingsOpenedAfterIt) {
    Return(3);
    PlayFromTheMap(101);
    WinTheLevel();
    const auto next = PlaceOf("Won/Buttons/Next");
    PressTogether({next, next});
    // Any way on from the map drops what the result had left pending.
    TapThen("Dock/Gear", 240);
    EXPECT_FALSE(Shows("EnterViewPanel"));
}

class PracticeMenusIn : public PracticeMenus, public testing::WithParamInterface<const char*> {};

TEST_P(PracticeMenusIn, ShowTheMapTheEntryAndTheSettingsLegibly) {
    Return(3, GetParam());
    LookAt(fmt::format("practice-{}-map", GetParam()));
    Tap("Level101/Level");
    ASSERT_TRUE(Shows("EnterViewPanel"));
    LookAt(fmt::format("practice-{}-entry", GetParam()));
    Tap("LeveLEnterInfo/Panel/Close");
    EXPECT_FALSE(Shows("EnterViewPanel"));
    Tap("Dock/Gear");
    LookAt(fmt::format("practice-{}-settings", GetParam()));
}

TEST_P(PracticeMenusIn, ShowBothGenerationsOfTheResultLegibly) {
    // The older result panel is the shipped one; A/B groups without the overwritten configuration have the newer.
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer" : "older");
        Return(3, GetParam(), newer ? std::vector<std::string>{"--features", "5"} : std::vector<std::string>{});
        PlayFromTheMap(101);
        game->Do("bot 60");
        game->Step(400);
        ASSERT_TRUE(Shows(newer ? "BattleResultPanel" : "WinOrLosePanel"));
        if (!newer) {
            ASSERT_TRUE(StepUntilPressable("Unlock/Settle/Panel/Collect", 8));
            LookAt(fmt::format("practice-{}-reward", GetParam()));
            Tap("Unlock/Settle/Panel/Collect");
        }
        LookAt(fmt::format("practice-{}-result{}", GetParam(), newer ? "-newer" : ""));
        if (newer) continue;
        const std::string paid = TextAt("WinOrFai_lPanel/Wallet/Dollars/Amount");
        Tap("Won/Buttons/Home");
        EXPECT_EQ(TextAt("Header/Dollars/Amount"), paid) << "the header shows what the result paid";

        PlayFromTheMap(101);
        MissEveryShot();
        game->Step(600);
        ASSERT_TRUE(Shows("WinOrLosePanel"));
        LookAt(fmt::format("practice-{}-lost", GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Language, PracticeMenusIn, testing::Values("en_US", "ar_EG", "th_TH", "ja_JP"));

}  // namespace
