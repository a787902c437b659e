/*
 * Buys practice weapons in a driven game, once in the shop and once in the backpack, which a
 * different feature list opens from the same dock button. Each test stores a profile in player.bin
 * before it launches, taps its way through the menus, and then checks both the texts on screen and
 * the profile read back from disk. A second launch without a new profile shows what outlasts a
 * restart.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "data/records/PlayerInfo.pb.h"
#include "support/game/driven_test.h"
#include "support/game/practice_profile.h"

namespace {

using support::Json;
using support::WeaponStateIn;
namespace data = kestrix::data;

// These numbers are the weapon keys in the profile and also appear in object paths: Content/14 is
// the entry of kKestrel, and Gun14 the weapon in the hand.
constexpr int kLongsight = 1, kKestrel = 14, kLarch = 7, kMagpie = 23, kRook = 27;
constexpr int kRookFragments = 20;
/// The shipped features but for the one that opens the shop in place of the backpack.
constexpr const char* kBackpackFeatures = "5,10,13,15,22";

/// A returning player of the target-practice menus, with dollars to spend and the practice weapons of `player.bin`.
class PracticeShop : public support::DrivenTest {
protected:
    PracticeShop() { SaveReturningPlayer(3, {{"alertEvaluateLv", -1}}); }

    // Has to run before Launch, so that the game starts from this profile.
    void Keep(const data::PlayerInfo& profile) { data.Write("player.bin", profile.SerializeAsString()); }
    data::PlayerInfo Kept() const { return support::KeptProfile(data); }
    static data::PlayerInfo StartingProfile(int dollars) {
        return support::PracticeProfile(kLongsight, kMagpie, dollars);
    }

    void Launch(const std::vector<std::string>& more = {}) {
        Quit();
        support::DriverOptions options{.dataFolder = data.Path(), .moreArguments = {"--practice", "--shots"}};
        // Added after the fixed options, as the backpack test does with its feature list.
        options.moreArguments.insert(options.moreArguments.end(), more.begin(), more.end());
        game.emplace(options);
        game->Step(90);
        Tap("Login", 90);
    }
    void Tap(const std::string& path, int thenSteps = 60) { TapThen(path, thenSteps); }
    std::string TextAt(const std::string& pathEnd) {
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) {
            if (text["path"].get<std::string>().ends_with(pathEnd)) return text["text"];
        }
        return "(none)";
    }
    /// Also a text that is fading in or out.
    std::string TextOf(const std::string& pathEnd) {
        // Searches the Text objects themselves instead of the interface listing, which is why the
        // text sits under fields here.
        for (const Json& text : game->Find("Text")) {
            if (text["path"].get<std::string>().ends_with(pathEnd)) return text["fields"]["text"];
        }
        // Differs from an empty string, so Shows can tell a missing text from one that is there
        // but blank.
        return "(none)";
    }
    bool Shows(const std::string& pathEnd) { return TextOf(pathEnd) != "(none)"; }
    bool ShowsPicture(const std::string& pathEnd) {
        const Json images = game->Find("Image");
        return std::ranges::any_of(
            images, [&](const Json& image) { return image["path"].get<std::string>().ends_with(pathEnd); });
    }
    std::string WeaponInTheHand() {
        const Json arms = game->Find("ArmController");
        // The full path of the first arm, whose last part names the gun.
        return arms.empty() ? "(none)" : arms[0]["path"].get<std::string>();
    }
    void LookAt(const std::string& name) {
        // Kept in a variable because the loop below runs over a reference into it.
        const Json ui = game->Do("ui");
        for (const Json& text : ui["texts"]) EXPECT_EQ(text["sound"], true) << text;
        game->Screenshot(name);
    }
};

TEST_F(PracticeShop, AWeaponRefusedForTooFewDollarsIsBoughtWithEnoughEquippedAndFoughtWithInTheNextLevel) {
    // Between the two prices: 2000 is too little for Larch at 3600, but buys Kestrel and leaves
    // 400, which makes its price 1600.
    data::PlayerInfo profile = StartingProfile(2000);
    for (const int weapon : {kKestrel, kLarch}) {
        auto& stocked = *profile.add_weapons();
        stocked.set_key(weapon);
        stocked.set_value(data::InStock);
    }
    Keep(profile);
    Launch();
    Tap("Dock/Shop");
    LookAt("shop");

    Tap("Content/7/Face");
    // Only 20 steps instead of the usual 60, so that the tip is still up when it is looked for.
    Tap("Screen/Action", 20);
    LookAt("shop-refused");
    EXPECT_EQ(TextOf("TipPurchase/Words"), "NO ENOUGH COINS") << "Larch costs 3600";
    EXPECT_EQ(Kept().dollars(), 2000);

    Tap("Content/14/Face");
    Tap("Screen/Action");
    // Stops the test here if the popup is missing, since the Equip button tapped below belongs to
    // it.
    ASSERT_TRUE(Shows("Gain_weaponNew/Screen/Content/GunName"));
    LookAt("shop-bought");
    EXPECT_EQ(Kept().dollars(), 400);
    EXPECT_EQ(WeaponStateIn(Kept(), kKestrel), data::Own);
    Tap("Gain_weaponNew/Screen/Content/Equip");
    EXPECT_EQ(TextOf("Action/Equipped/Label"), "Equipped");

    // What was bought outlasts the game.
    Launch();
    Tap("Dock/Shop");
    LookAt("relaunch-shop");
    EXPECT_EQ(TextOf("ShopPanel/Screen/Dollars/Amount"), "400");
    Tap("Screen/Back");
    LookAt("back-to-map");
    Tap("Level101/Level");
    Tap("LeveLEnterInfo/Panel/Play", 600);
    EXPECT_THAT(WeaponInTheHand(), testing::EndsWith(fmt::format("/Gun{}", kKestrel)));
}

TEST_F(PracticeShop, TheBackpackUnlocksAWeaponWhoseFragmentsAreCompleteAndSellsItForDollars) {
    data::PlayerInfo profile = StartingProfile(4050);
    auto& fragments = *profile.add_weaponfragments();
    // Only the fragments are added here, no weapon entry, so the InStock state checked below is
    // the work of the game.
    fragments.set_key(kRook);
    fragments.set_value(kRookFragments);
    Keep(profile);
    Launch({"--features", kBackpackFeatures});
    Tap("Dock/Shop");
    Tap("Tabs/Shotguns");
    EXPECT_EQ(TextOf("Content/27/Collected/Count"), "20/20");
    EXPECT_EQ(WeaponStateIn(Kept(), kRook), data::InStock);
    Tap("Content/27");
    LookAt("backpack");

    Tap("Content/27/Buy", 300);
    EXPECT_EQ(WeaponStateIn(Kept(), kRook), data::Own);
    // The 4050 dollars are exactly the price, so nothing is left.
    EXPECT_EQ(Kept().dollars(), 0);
    LookAt("backpack-unlocked");
    Tap("Gain_weaponNew/Screen/Content/Equip");
    EXPECT_EQ(TextOf("BackpackPanel/Screen/Dollars/Amount"), "0");
    EXPECT_TRUE(ShowsPicture("Content/27/Equipped/Check"));

    Launch({"--features", kBackpackFeatures});
    Tap("Dock/Shop");
    Tap("Tabs/Shotguns");
    EXPECT_TRUE(ShowsPicture("Content/27/Equipped/Check")) << "equipped after a restart";
    // Entry 23 is kMagpie from the starting profile; the check mark must be on the newly equipped
    // weapon alone.
    EXPECT_FALSE(ShowsPicture("Content/23/Equipped/Check"));
}

}  // namespace
