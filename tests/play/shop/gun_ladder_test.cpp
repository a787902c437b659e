/*
 * Plays the weapon screens in a driven game, once with the map and once without, and compares what
 * the interface shows with what the save file holds. A test writes a save while no game runs,
 * launches on the same data folder, taps objects by path and steps the game until the result can
 * be read. Launch ends a running game first, so launching again without a new save is a restart,
 * and what is still there came from disk.
 */
#include <gmock/gmock.h>

#include "support/game/driven_test.h"

namespace {

using support::Json;
using testing::HasSubstr;

constexpr int kFirstGun = 40, kSecondGun = 41;
// Has to cover the sixteen upgrades of the first gun, four in each of four rows.
constexpr int kFortune = 90'000;
// Values of weaponState in the save: kInactive before the second gun is bought, kOwn after.
constexpr int kInactive = 0, kOwn = 2;
// Noon UTC, as 1'800'014'400 leaves 43'200 when divided by 86'400. A minute later is thus still
// the same day, and kDay later is the next one.
constexpr std::int64_t kToday = 1'800'014'400, kDay = 86'400;
constexpr int kVideoSteps = 150;

/// A returning player at the guns: on the weapon panel behind the map, or on the main panel of a game without one.
class GunLadder : public support::DrivenTest, public testing::WithParamInterface<bool> {
protected:
    static bool WithMap() { return GetParam(); }

    // Takes its own copy because it adds to it. emplace leaves a key that is already there alone,
    // so maxLevel 3 is only a default: a player given with maxLevel 14 stays at 14.
    void Save(Json player) {
        player.emplace("maxLevel", 3);
        const Json switches = {{"isLogined", true}, {"alertEvaluateLv", -1}};
        data.Write("NudraData.bin", Json{{"SaveVO", player}, {"GlobalConfig", switches}}.dump());
    }

    // The same updateOrderId and weaponState that the game itself saves once the four rows of the
    // first gun are finished.
    void SaveWithSecondGunForSale(int coins, int stagesPassed = 3) {
        Save({{"coins", coins},
              {"maxLevel", stagesPassed},
              {"updateOrderId", 2},
              {"weaponState", kInactive},
              {"weaponInUse", kFirstGun}});
    }

    // Parsed anew from disk at each call, so it shows what the game has written and not what it
    // holds in memory.
    Json Saved() const { return Json::parse(data.Read("NudraData.bin"))["SaveVO"]; }

    // Ends with the guns on screen in both variants: the main panel shows them right after the
    // login, while the map needs one more tap on Enter.
    void Launch(std::int64_t now = kToday, const std::string& locale = "en_US.UTF-8") {
        Quit();
        support::DriverOptions options{.dataFolder = data.Path(), .unixNow = now, .locale = locale};
        if (!WithMap()) options.moreArguments = {"--features", "5,10,12,13,15"};
        if (pictured) options.moreArguments.emplace_back("--shots");
        game.emplace(options);
        game->Step(90);
        Tap("Login", 90);
        if (WithMap()) Tap("Enter", 30);
    }

    void Tap(const std::string& path, int thenSteps = 1) { TapThen(path, thenSteps); }

    // The 70 steps let the page finish turning before the next tap or lookup.
    void Page(const std::string& arrow) { Tap(arrow, 70); }

    /// Looks it up in a run of its own.
    int SecondGunPrice() {
        // No coins are needed, since the price is only read from the label. The final Quit leaves
        // the caller free to write its own save over this one.
        SaveWithSecondGunForSale(0);
        Launch();
        Page("Btn_Right");
        const int price = std::stoi(TextAt("Purchase/Face/Label"));
        Quit();
        return price;
    }

    // The main panel asks for a confirmation through Continue; the weapon panel sells at the first
    // tap.
    void Buy() {
        Tap("Purchase");
        if (!WithMap()) Tap("Continue");
    }

    // Matches the end of the path and does not look at whether the button is interactable, so a
    // false result means that no such button is listed at all.
    bool Offers(std::string_view button) {
        // get makes an array of its own that lives as long as the loop. A reference into the
        // temporary answer of Do would dangle here.
        for (const Json& found : game->Do("ui")["buttons"].get<Json::array_t>()) {
            if (found["path"].get<std::string>().ends_with(button)) return true;
        }
        return false;
    }

    // The first match wins. Without one the result is empty, on which std::stoi throws, so a wrong
    // path fails a test that reads a number.
    std::string TextAt(std::string_view path) {
        for (const Json& found : game->Do("ui")["texts"].get<Json::array_t>()) {
            if (found["path"].get<std::string>().ends_with(path)) return found["text"];
        }
        return "";
    }

    /// The levels shown lit on an attribute's row.
    int LitPips(const std::string& row) {
        int lit = 0;
        for (const Json& image : game->Find("Image")) {
            const std::string path = image["path"];
            // The condition adds 1 or 0. For the row Attack it counts images below
            // /Attack/Open/Pips/ whose path ends with /Light; a misspelt row gives 0.
            lit += path.find("/" + row + "/Open/Pips/") != std::string::npos && path.ends_with("/Light");
        }
        return lit;
    }

    void ExpectSoundTexts() {
        for (const Json& text : game->Do("ui")["texts"].get<Json::array_t>()) EXPECT_EQ(text["sound"], true) << text;
    }

    /// Leaves a picture in the build folder, for a person to judge.
    void Picture(const std::string& locale, const std::string& screen) {
        // Cuts the encoding off: de_DE.UTF-8 becomes de_DE, and the picture
        // weapon-panel-de_DE-locked.
        const std::string language = locale.substr(0, locale.find('.'));
        game->Screenshot(std::string(WithMap() ? "weapon-panel" : "main-panel") + "-" + language + "-" + screen);
    }

    /// Each launch can take pictures.
    bool pictured = false;
};

INSTANTIATE_TEST_SUITE_P(Panels, GunLadder, testing::Bool(),
                         [](const auto& info) { return info.param ? "WeaponPanel" : "MainPanel"; });

TEST_P(GunLadder, OneCoinShortShowsTheTipAndChangesNothing) {
    SaveWithSecondGunForSale(SecondGunPrice() - 1);
    Launch();
    // Read after the launch, so that anything the start itself saves does not count as a change
    // made by the refused purchase.
    const Json before = Saved();
    Page("Btn_Right");
    Tap("Purchase", 20);

    EXPECT_THAT(game->Do("ui")["texts"].dump(), HasSubstr("Not enough coins"));
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(Offers("Purchase"));
}

TEST_P(GunLadder, ABoughtGunIsEquippedSurvivesARestartAndGoesIntoBattle) {
    // Exactly the price, so the balance must come out as 0.
    SaveWithSecondGunForSale(SecondGunPrice());
    Launch();
    Page("Btn_Right");
    Buy();
    EXPECT_EQ(TextAt("Coins/Amount"), "0");
    EXPECT_EQ(Saved()["weaponState"], kOwn);
    EXPECT_EQ(Saved()["weaponInUse"], kSecondGun);

    // The purchase has already equipped the second gun. Going back to the first and forth again
    // shows that Equip works in both directions.
    Page("Btn_Left");
    Tap("Equip");
    EXPECT_EQ(Saved()["weaponInUse"], kFirstGun);
    Page("Btn_Right");
    Tap("Equip");

    Launch();
    EXPECT_EQ(TextAt("GunName"), "Thistle");
    // With the map this is the second Enter, since Launch has tapped the first. The 600 steps lead
    // into the battle.
    Tap("Enter", 600);
    EXPECT_THAT(game->Find("ArmController").dump(), HasSubstr("Gun41"));
    EXPECT_TRUE(game->Find("ScrollView3DUtil").empty());
}

TEST_P(GunLadder, AnUpgradeIsRefusedWithoutItsCoinsAndBoughtWithThemOutlastsARestart) {
    Save({{"coins", 0}});
    Launch();
    // Drops the one character that stands before the digits on an upgrade label; the purchase
    // label has none.
    const int cost = std::stoi(TextAt("Attack/Open/Upgrade/Face/Label").substr(1));
    const Json before = Saved();
    const int level = LitPips("Attack");
    // LitPips gives 0 for a row it cannot find, which would make the comparisons below pass
    // without meaning.
    ASSERT_GT(level, 0);
    Tap("Attack/Open/Upgrade", 20);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(LitPips("Attack"), level);
    // Launch would quit the game only after the new save is written, so it has to end here.
    Quit();

    Save({{"coins", cost}});
    Launch();
    Tap("Attack/Open/Upgrade", 20);
    EXPECT_EQ(Saved()["coins"], 0);
    EXPECT_EQ(TextAt("Coins/Amount"), "0");
    EXPECT_EQ(LitPips("Attack"), level + 1);

    Launch();
    EXPECT_EQ(LitPips("Attack"), level + 1);
    // Attack and Speed start with equally many lit pips, so Speed must still show the count that
    // Attack had at first.
    EXPECT_EQ(LitPips("Speed"), level);
}

TEST_P(GunLadder, FinishingTheFourRowsPutsTheNextGunOnSale) {
    int coins = kFortune;
    Save({{"coins", coins}});
    Launch();
    Page("Btn_Right");
    EXPECT_FALSE(Offers("Purchase"));
    Page("Btn_Left");

    for (const std::string row : {"Attack", "Speed", "Clip", "Reload"}) {
        // Checked before each row: the order moves on to 2 only when the fourth row is full, not
        // after the first ones.
        EXPECT_EQ(Saved()["updateOrderId"], 1);
        for (int level = 1; level < 5; ++level) {
            // Read before each tap, as the cost may differ from level to level. Four upgrades take
            // a row from level 1 to 5, and coins keeps the balance expected at the end.
            coins -= std::stoi(TextAt(row + "/Open/Upgrade/Face/Label").substr(1));
            Tap(row + "/Open/Upgrade");
        }
        EXPECT_FALSE(Offers(row + "/Open/Upgrade"));
    }
    EXPECT_EQ(Saved()["coins"], coins);
    EXPECT_EQ(Saved()["updateOrderId"], 2);
    EXPECT_EQ(Saved()["weaponState"], kInactive);

    Page("Btn_Right");
    EXPECT_TRUE(Offers("Purchase"));
}

TEST_P(GunLadder, ASwipeTurnsThePageAndTheWayBackLeavesNothingBehind) {
    SaveWithSecondGunForSale(0);
    Launch();
    const auto goBackAndReturn = [&] {
        Tap("Back", 60);
        EXPECT_TRUE(game->Find("ScrollView3DUtil").empty());
        Tap(WithMap() ? "Enter" : "Login", 60);
        return game->Do("stats")["objects"];
    };
    // Counted after one full round trip, so that objects made once on the first return are not
    // taken for leftovers.
    const Json objects = goBackAndReturn();

    // A drag of 300 to the left with a step after each event, so the game sees the finger move
    // over several frames.
    for (const char* touch : {"down 700 1350", "move 600 1350", "move 400 1350", "up 400 1350"}) {
        game->Do(std::string("touch ") + touch);
        game->Step();
    }
    game->Step(90);
    EXPECT_EQ(TextAt("GunName"), "Thistle");
    // Back to the first gun, so that both object counts are taken from the same page.
    Page("Btn_Left");
    EXPECT_EQ(goBackAndReturn(), objects);
}

TEST_P(GunLadder, DailyGoldComesWithStageFifteenPaysFiveTimesAndReturnsTheNextDay) {
    Save({{"maxLevel", 14}});
    Launch();
    EXPECT_FALSE(Offers("DailyGold"));
    Quit();

    Save({{"maxLevel", 15}});
    Launch();
    Tap("DailyGold", 30);
    int paid = 0;
    for (const std::string slot : {"Slot1", "Slot2", "Slot3", "Slot4", "Slot5"}) {
        const int promised = std::stoi(TextAt(slot + "/Tile/Amount"));
        EXPECT_GT(promised, 0);
        Tap("Watch", kVideoSteps);
        // Compares with the running total: promises of 10 and 20 would be expected as 10, then 30.
        EXPECT_EQ(Saved()["coins"], paid += promised);
    }
    // A sixth tap must add nothing; the amount shown below is still the sum of five.
    Tap("Watch", kVideoSteps);
    Tap("Close");
    EXPECT_EQ(TextAt("Coins/Amount"), std::to_string(paid));
    EXPECT_FALSE(Offers("DailyGold"));

    Launch(kToday + 60);
    EXPECT_FALSE(Offers("DailyGold"));
    Launch(kToday + kDay);
    Tap("DailyGold", 30);
    const int first = std::stoi(TextAt("Slot1/Tile/Amount"));
    Tap("Watch", kVideoSteps);
    EXPECT_EQ(Saved()["coins"], paid + first);
}

TEST_P(GunLadder, EveryTextFitsInEachLanguage) {
    // Has to be set before Launch, which passes the option for pictures on to the game.
    pictured = true;
    for (const char* locale :
         {"en_US.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "ja_JP.UTF-8", "th_TH.UTF-8", "ru_RU.UTF-8"}) {
        SCOPED_TRACE(locale);
        Quit();
        // Fifteen stages bring the DailyGold button, and the fortune pays for the gun.
        SaveWithSecondGunForSale(kFortune, 15);
        Launch(kToday, locale);
        ExpectSoundTexts();
        Picture(locale, "equipped");
        // The order matters: right shows the second gun, right again a locked one, and left
        // returns to the second for the purchase. An empty name means that no picture is taken.
        const std::pair<const char*, const char*> presses[] = {
            {"DailyGold", "daily-gold"}, {"Close", ""},    {"Btn_Right", "for-sale"},
            {"Btn_Right", "locked"},     {"Btn_Left", ""}, {"Purchase", "bought"}};
        for (const auto& [press, screen] : presses) {
            Tap(press, 30);
            ExpectSoundTexts();
            if (*screen) Picture(locale, screen);
        }
    }
}

}  // namespace
