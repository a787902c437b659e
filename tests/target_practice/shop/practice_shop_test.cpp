/*
 * Drives the practice weapon shop, its backpack mode, the gain-weapon panel, the energy panel, the
 * buy suggestion and the unlock strip through simulated presses, then checks both what is on
 * screen and what the player's profile holds. The fixtures prepare shared state first, namely the
 * static switches of Player and UIManager, the rows of the data service and the stored
 * preferences, and then open or spawn the screen that reads it. Time moves through Step,
 * StepSeconds and StepUntil, so a check after an animation or a destruction needs its steps before
 * it. Plain tests without a scene cover the text, bar and unlock-step calculations.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "framework/global.h"
#include "framework/util/utils.h"
#include "support/game/layout.h"
#include "support/log_capture.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/suggest_to_buy_info.h"
#include "target_practice/shop/unlock_progress_info.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/menu_test.h"

namespace {

namespace data = kestrix::data;
using engine::FindObject;

// Ids of rows in the weapons table. Object paths such as "Content/14/Face" repeat the same numbers
// as literals, so a changed id must be changed in the paths too.
constexpr int kFieldfare = 11, kKestrel = 14, kLarch = 7, kRook = 27;

/// The practice menus of a returning player whose profile keeps the practice weapons.
class PracticeScreens : public MenuTest {
protected:
    // The switch is static and outlives the fixture, so the destructor turns it off again for the
    // tests that follow. It is set in the constructor because SetUp already opens the menus.
    explicit PracticeScreens(bool backpack = false) : backpack(backpack) { Player::keepsPracticeWeapons = true; }
    ~PracticeScreens() override { Player::keepsPracticeWeapons = false; }

    // The backpack flag must stand before the menus open, since the same dock button then leads to
    // either the shop or the backpack.
    void SetUp() override {
        MenuTest::SetUp();
        UIManager::isOpenBackPack = backpack;
        OpenPracticeMenus();
    }

    // The second of waiting lets the cells finish coming in. A test about that entrance presses
    // the dock button itself instead.
    void Open() {
        Press("Dock/Shop");
        StepSeconds(1);
    }
    // Dereferences the result of the lookup unchecked, so the id must be in the table. Call it
    // again after Set has replaced a row, as the price checks do, rather than keeping the old
    // reference.
    static const data::Weapon& Row(int id) { return *kestrix::DataService::Instance().weapons().Find(id); }

    Player& player = Player::instance();
    bool backpack;
};

class Shop : public PracticeScreens {};

// The balance equals the price, which is the edge at which a purchase must still succeed, and it
// leaves exactly 0. Equipping must also take the badge from weapon 1, the rifle in use at the
// start.
TEST_F(Shop, BuysAWeaponInStockWithExactlyItsPriceAndEquipsItFromTheGainPanel) {
    player.SetWeaponInStock(kKestrel);
    player.SetDollars(Row(kKestrel).price());
    Open();
    Press("Content/14/Face");
    EXPECT_TRUE(Shows("Action/Buy"));
    Press("Screen/Action");

    EXPECT_EQ(player.dollars(), 0);
    EXPECT_EQ(player.weapons(kKestrel), data::Own);
    ASSERT_TRUE(Shows("Gain_weaponNew/Screen/Content/Equip"));
    EXPECT_EQ(TextOf("Gain_weaponNew/Screen/Content/GunName"), "Kestrel");
    Press("Gain_weaponNew/Screen/Content/Equip");
    // The panel is gone only after further steps, so the lookup that follows must not come
    // directly after the press.
    Step(2);
    EXPECT_FALSE(FindObject("Gain_weaponNew"));
    EXPECT_EQ(player.GetWeaponInUse(data::Riflt), kKestrel);
    EXPECT_TRUE(Shows("Content/14/Face/Equipped"));
    EXPECT_FALSE(Shows("Content/1/Face/Equipped"));
    EXPECT_TRUE(Shows("Action/Equipped"));
}

TEST_F(Shop, ABalanceShortAtTheMomentOfPayingBuysNothingAndSaysWhichCurrency) {
    // A weapon of the first row, priced in diamonds.
    auto priced = std::make_shared<data::Weapon>(Row(kFieldfare));
    // The change is made on a copy, which then replaces the row, because Row hands out a const
    // reference.
    priced->set_currentcytype(data::Diamond);
    priced->set_price(50);
    kestrix::DataService::Instance().weapons().Set(kFieldfare, priced);

    const struct {
        int weapon;
        const char* cell;
        bool diamonds;
        const char* words;
    } cases[] = {{kKestrel, "Content/14/Face", false, "NO ENOUGH COINS"},
                 {kFieldfare, "Content/11/Face", true, "NO ENOUGH DIAMONDS"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words);
        const int price = Row(each.weapon).price();
        player.SetWeaponInStock(each.weapon);
        // Both balances start at the full price and just the one under test is lowered by 1 later.
        // A shop that looked at the wrong currency would find enough there and buy.
        player.SetDollars(price);
        player.SetDiamonds(price);
        Open();
        Press(each.cell);
        // Spent elsewhere after the weapon was chosen: the price is set against what is there at the touch.
        each.diamonds ? player.SetDiamonds(price - 1) : player.SetDollars(price - 1);
        Press("Screen/Action");
        EXPECT_EQ(player.weapons(each.weapon), data::InStock);
        EXPECT_EQ(each.diamonds ? player.diamonds() : player.dollars(), price - 1);
        EXPECT_FALSE(FindObject("Gain_weaponNew"));
        EXPECT_EQ(TextOf("TipPurchase/Words"), each.words);
        // Leaves the shop so that the next case opens it afresh and chooses its own weapon.
        Press("Screen/Back");
        Step(2);
    }
}

TEST_F(Shop, ATabChangeStopsTheCellsOfTheLastTabFromComingIn) {
    // Open is not used here: its wait would let the rifle cells finish coming in, and the tab has
    // to change while they are still on their way.
    Press("Dock/Shop");
    Press("Tabs/Shotguns");
    StepSeconds(1);
    for (const int id : WeaponShowContrl::rifleShowOrder) EXPECT_FALSE(Shows(fmt::format("Content/{}/Face", id))) << id;
    for (const int id : WeaponShowContrl::ShotGunShowOrder)
        EXPECT_TRUE(Shows(fmt::format("Content/{}/Face", id))) << id;

    // Going back shows that the cancelled cells were merely stopped and can come in again.
    Press("Tabs/Rifles");
    StepSeconds(1);
    for (const int id : WeaponShowContrl::rifleShowOrder) EXPECT_TRUE(Shows(fmt::format("Content/{}/Face", id))) << id;
    EXPECT_FALSE(Shows("Content/23/Face"));
}

// The chosen tab is read when the shop opens, so the level is set before the press and the shop is
// closed between the cases. Place 0, with no level passed, falls to the rifles.
TEST_F(Shop, OpensOnTheTabOfTheWeaponThatTheHighestLevelPassedWasFoughtWith) {
    // The fourth level on the map is fought with a shotgun, the fifth with a rifle.
    for (const auto& [place, chosen] :
         {std::pair{0, "Tabs/Rifles/Chosen"}, {4, "Tabs/Shotguns/Chosen"}, {5, "Tabs/Rifles/Chosen"}}) {
        player.SetPracticeMaxLevel(place);
        Press("Dock/Shop");
        StepSeconds(1);
        EXPECT_TRUE(Shows(chosen)) << place;
        Press("Screen/Back");
        Step(2);
    }
}

TEST_F(Shop, AnotherChoiceCancelsTheButtonOfAnUnlockStillPlaying) {
    player.SetWeaponInStock(kKestrel);
    // The preference is stored under the weapon's name. At -1 the unlock has yet to be shown, and
    // choosing the weapon plays it and writes 1.
    engine::Preferences::SetInt("Kestrel", -1);
    Open();
    Press("Content/14/Face");
    EXPECT_TRUE(Shows("Action/Locked")) << "the unlock plays first";
    EXPECT_EQ(engine::Preferences::GetInt("Kestrel"), 1);
    Press("Content/1/Face");
    // Two seconds give the pending buy button time to appear if the new choice had not cancelled
    // it. It would then cover the state of weapon 1, which is equipped.
    StepSeconds(2);
    EXPECT_TRUE(Shows("Action/Equipped"));
    EXPECT_FALSE(Shows("Action/Buy"));

    Press("Content/14/Face");
    EXPECT_TRUE(Shows("Action/Buy")) << "seen once, it is for sale at once";
}

TEST_F(Shop, FiguresFillTheirBarsAndTheCellsTellTheUnlockLevel) {
    Open();
    Press("Content/14/Face");
    // Kestrel: 1.96 s to aim, 625 m/s, +43 %.
    EXPECT_EQ(TextOf("Prepare/Figure"), "1.96s");
    EXPECT_EQ(TextOf("Speed/Figure"), "625m/s");
    EXPECT_EQ(TextOf("Zoom/Figure"), "+43%");
    // Looks at whether the image is enabled, not at whether its object is active, so a dark
    // segment still has to exist in the scene.
    const auto lit = [](int segment) {
        return FindObject(fmt::format("Speed/Bar/Segments/S{}", segment))->GetComponent<engine::Image>()->Enabled();
    };
    // One segment near the start and one far along show that the bar is partly filled: 625 m/s
    // lights S2 but does not reach S10.
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(10));
    EXPECT_EQ(TextOf("Content/7/Face/Locked/Level"), "LV 8");
    // The four leading spaces belong to the text that the action button shows; the label of the
    // cell has none.
    EXPECT_EQ(TextOf("Action/Locked/Level"), "    LV 5");

    // The first weapon of the menu's videos is a rifle of the shop like any other.
    const data::Weapon& hobby = Row(31);
    // The expected texts come from the row itself, so this part holds when the figures of the
    // weapon change in the table.
    EXPECT_EQ(TextOf("Content/31/Face/Locked/Level"), fmt::format("LV {}", hobby.unlocklevel()));
    Press("Content/31/Face");
    EXPECT_EQ(TextOf("Speed/Figure"), fmt::format("{}m/s", hobby.displaybulletspeed()));
    EXPECT_EQ(TextOf("Zoom/Figure"), fmt::format("+{}%", hobby.displayscopefov()));
}

// Compares the laid-out rectangles on the screen, so a longer text or a moved bar that makes the
// two meet fails here even if both objects still show.
TEST_F(Shop, EachFigureStandsClearOfItsBar) {
    Open();
    for (const char* row : {"Prepare", "Speed", "Zoom"}) {
        const engine::Rect track = support::ScreenRect(*FindObject(fmt::format("{}/Bar/Track", row)));
        const engine::Rect figure = support::ScreenRect(*FindObject(fmt::format("{}/Figure", row)));
        EXPECT_FALSE(support::Overlap(track, figure)) << row;
    }
}

// Calls the panel's method directly, past the button on the screen. For a locked weapon it must
// change neither the ownership nor the weapon in use; for an owned one it equips at once.
TEST_F(Shop, TheEquipOnlyActionEquipsAnOwnedWeaponAndLeavesALockedOneAlone) {
    player.SetWeaponOwn(kKestrel);
    Open();
    const auto shop = engine::FindComponent<WeaponShopPanel>();
    Press("Content/7/Face");
    shop->OnEquipOrPurchase();
    EXPECT_EQ(player.weapons(kLarch), data::Inactive);
    EXPECT_NE(player.GetWeaponInUse(data::Riflt), kLarch);

    Press("Content/14/Face");
    shop->OnEquipOrPurchase();
    EXPECT_EQ(player.GetWeaponInUse(data::Riflt), kKestrel);
    EXPECT_TRUE(Shows("Action/Equipped"));
    EXPECT_TRUE(Shows("Content/14/Face/Equipped"));
}

// The rule is that two draws in a row differ; a colour may return later. The index of the last
// draw is compared with the present one, and the set collects which of the four have appeared.
TEST_F(Shop, TheBackgroundTakesOneOfFourColoursNeverTheSameTwice) {
    Open();
    const auto shop = engine::FindComponent<WeaponShopPanel>();
    const auto backdrop = FindObject("Backdrop/Picture")->GetComponent<engine::Image>();
    // Written as the same divisions by 255 in single precision, because the search below compares
    // colours for equality.
    const engine::Color colours[] = {{255 / 255.0f, 210 / 255.0f, 251 / 255.0f, 1},
                                     {165 / 255.0f, 167 / 255.0f, 255 / 255.0f, 1},
                                     {250 / 255.0f, 207 / 255.0f, 162 / 255.0f, 1},
                                     {161 / 255.0f, 209 / 255.0f, 209 / 255.0f, 1}};
    std::set<int> seen;
    // No index equals -1, so the first draw passes whatever colour it takes.
    int last = -1;
    for (int draw = 0; draw < 40; ++draw) {
        shop->SetBgColor();
        const auto colour = std::ranges::find(colours, backdrop->GetColor());
        // Stops the test on a colour outside the list, for which the subtraction below would give
        // 4, an index of nothing.
        ASSERT_NE(colour, std::end(colours));
        const int index = static_cast<int>(colour - std::begin(colours));
        EXPECT_NE(index, last);
        last = index;
        seen.insert(index);
    }
    EXPECT_EQ(seen.size(), 4);
}

// A row counts as a skin when its original id names the weapon and it is not common. Before the
// edit no row meets both for Kestrel, so the id is -1 and the pointer null; afterwards Larch, 7,
// answers for 14.
TEST_F(Shop, ASkinIsTheFirstRowOfItsOriginalThatIsNotCommon) {
    auto& weapons = kestrix::DataService::Instance().weapons();
    EXPECT_EQ(WeaponShopPanel::GetSkinID(kKestrel), -1);
    EXPECT_EQ(WeaponShopPanel::GetSkinWeaponByOriginalId(kKestrel), nullptr);
    // At gives access to the stored row, so these edits take effect in the table without a Set.
    weapons.At(kLarch).set_originalid(kKestrel);
    weapons.At(kLarch).set_iscommon(false);
    EXPECT_EQ(WeaponShopPanel::GetSkinID(kKestrel), kLarch);
    // Compares addresses: the result must be the row in the table and not a copy of it.
    EXPECT_EQ(WeaponShopPanel::GetSkinWeaponByOriginalId(kKestrel), &weapons.At(kLarch));
}

class ShippedShop : public Shop {
protected:
    // Runs after the base constructor has turned the switch on and before SetUp opens the menus,
    // so the menus come up with it off.
    ShippedShop() { Player::keepsPracticeWeapons = false; }
};

TEST_F(ShippedShop, SellsNothingWhileTheProfileKeepsNoPracticeWeapon) {
    // Far more than a purchase needs, so that a refusal cannot be put down to the balance. Weapon
    // 1 is among the ids because it too is locked in this profile.
    player.SetDollars(100000);
    Open();
    for (const int id : {1, kKestrel, kLarch}) {
        SCOPED_TRACE(id);
        Press(fmt::format("Content/{}/Face", id));
        EXPECT_TRUE(Shows(fmt::format("Content/{}/Face/Locked", id)));
        EXPECT_TRUE(Shows("Action/Locked"));
        Press("Screen/Action");
        EXPECT_FALSE(FindObject("Gain_weaponNew"));
    }
    EXPECT_EQ(player.dollars(), 100000);
}

class Backpack : public PracticeScreens {
protected:
    // The argument reaches UIManager::isOpenBackPack in SetUp, which turns the shop button into
    // the way to the backpack.
    Backpack() : PracticeScreens(true) {}
};

// Fragments alone do not give the weapon: a full count moves it from Inactive to InStock, and the
// dollars then make it Own. The red points mark a weapon waiting to be bought and go out with the
// purchase.
TEST_F(Backpack, CompleteFragmentsPutAWeaponInStockThatDollarsThenBuy) {
    const int most = Row(kRook).maxfragmentcount();
    player.SetFragmentCounts(kRook, most);
    // One less than Rook's maximum, which must also lie below Larch's own maximum; otherwise Larch
    // would be complete and come into stock.
    player.SetFragmentCounts(kLarch, most - 1);
    player.SetDollars(Row(kRook).price());
    Open();
    EXPECT_EQ(TextOf("Content/7/Collecting/Count"), fmt::format("{}/{}", most - 1, Row(kLarch).maxfragmentcount()));
    EXPECT_EQ(player.weapons(kLarch), data::Inactive);
    // Rook is a shotgun, so its cell is looked at after its tab has been opened.
    Press("Tabs/Shotguns");
    EXPECT_EQ(player.weapons(kRook), data::InStock);
    EXPECT_EQ(TextOf("Content/27/Collected/Count"), fmt::format("{0}/{0}", most));
    EXPECT_TRUE(Shows("Content/27/RedPoint"));
    EXPECT_TRUE(Shows("Tabs/Shotguns/RedPoint"));

    Press("Content/27");
    Press("Content/27/Buy");
    EXPECT_EQ(player.dollars(), 0);
    EXPECT_EQ(player.weapons(kRook), data::Own);
    EXPECT_FALSE(Shows("Content/27/RedPoint"));
    EXPECT_FALSE(Shows("Tabs/Shotguns/RedPoint"));
    // The equip button does not come at once here, so the test waits for it and then gives the
    // panel another second before pressing.
    ASSERT_TRUE(StepUntil([] { return Shows("Gain_weaponNew/Screen/Content/Equip"); }));
    StepSeconds(1);
    Press("Gain_weaponNew/Screen/Content/Equip");
    EXPECT_EQ(player.GetWeaponInUse(data::Shotgun), kRook);
    EXPECT_TRUE(Shows("Content/27/Equipped"));
}

// The balances tell the two rules apart. With the full price in diamonds and one dollar too few
// the purchase is refused, so dollars are what counts, while the message names the currency of the
// row. With the full price in dollars it succeeds and the diamonds stay untouched.
TEST_F(Backpack, PaysEveryWeaponInDollarsAndSaysTheWeaponsOwnCurrencyWhenShort) {
    auto priced = std::make_shared<data::Weapon>(Row(kKestrel));
    priced->set_currentcytype(data::Diamond);
    kestrix::DataService::Instance().weapons().Set(kKestrel, priced);
    const int price = priced->price();
    // Complete fragments bring the weapon into stock when the backpack opens, so no stock is set
    // by hand.
    player.SetFragmentCounts(kKestrel, priced->maxfragmentcount());
    player.SetDiamonds(price);
    player.SetDollars(price - 1);
    Open();
    Press("Content/14");
    Press("Content/14/Buy");
    EXPECT_EQ(player.weapons(kKestrel), data::InStock);
    EXPECT_EQ(TextOf("TipPurchase/Words"), "NO ENOUGH DIAMONDS");

    player.SetDollars(price);
    Press("Content/14/Buy");
    EXPECT_EQ(player.weapons(kKestrel), data::Own);
    EXPECT_EQ(player.dollars(), 0);
    EXPECT_EQ(player.diamonds(), price);
}

/// The gain-weapon panel as a reward screen opens it, for a weapon whose fragments are complete.
class GainPanel : public MenuTest {
protected:
    GainPanel() { Player::keepsPracticeWeapons = true; }
    ~GainPanel() override { Player::keepsPracticeWeapons = false; }

    // Sets the mode and the callback before OnShow, so that both are in place when the panel fills
    // itself. The weapon must be in the table, since the lookup is dereferenced unchecked. The
    // callback captures the fixture and counts closings in it.
    engine::Ref<PurchaseSuccess> Show(int weaponId) {
        const auto panel = Spawn("UnPack/Gain_weaponNew")->GetComponentInChildren<PurchaseSuccess>();
        panel->isWinPanel = true;
        panel->OnPurchaseClose = [this] { ++closed; };
        panel->OnShow(*kestrix::DataService::Instance().weapons().Find(weaponId), WeaponUnlockType::RewardBox);
        Step(2);
        return panel;
    }

    // Counts the calls of OnPurchaseClose, so a test can tell a single closing from none or from
    // two.
    int closed = 0;
};

// Kestrel costs 1600: with 1599 the panel refuses and stays open, with 1600 the same button buys
// and leaves 0. The close button is held back while the unlock plays, so closing is tried after
// it.
TEST_F(GainPanel, BuysWithExactlyThePriceThenPlaysTheUnlockAndClosesOnce) {
    Player::instance().SetWeaponInStock(kKestrel);
    Player::instance().SetDollars(1599);
    Show(kKestrel);
    Press("Content/Buy");
    EXPECT_EQ(TextOf("TipPurchase/Words"), "NO ENOUGH COINS");
    EXPECT_EQ(Player::instance().weapons(kKestrel), data::InStock);

    Player::instance().SetDollars(1600);
    Press("Content/Buy");
    EXPECT_EQ(Player::instance().dollars(), 0);
    EXPECT_EQ(Player::instance().weapons(kKestrel), data::Own);
    EXPECT_TRUE(Shows("Gain_weaponNew/Screen/Unlock"));
    EXPECT_FALSE(Shows("Gain_weaponNew/Screen/Close")) << "until the unlock has played";

    // Waits for the unlock to end, up to a limit, instead of counting on its exact length. The
    // later steps make no sense if it is still playing, hence the assertion.
    ASSERT_TRUE(StepUntil([] { return !Shows("Gain_weaponNew/Screen/Unlock"); }, 5));
    EXPECT_TRUE(Shows("Gain_weaponNew/Screen/Close"));
    Press("Gain_weaponNew/Screen/Close");
    Step(2);
    EXPECT_FALSE(FindObject("Gain_weaponNew"));
    EXPECT_EQ(closed, 1);
}

TEST_F(GainPanel, ClosedDuringTheUnlockCancelsWhatWasStillToComeAndEquipsNothing) {
    Player::instance().SetWeaponInStock(kKestrel);
    Player::instance().SetDollars(1600);
    Show(kKestrel);
    Press("Content/Buy");
    // Half a second lands inside the unlock, with later steps of the sequence still pending.
    StepSeconds(0.5f);
    // Destroys the object without using its close button. The callback must still run once, and in
    // the three seconds after it nothing pending may run it again or equip the bought weapon, so
    // weapon 1 stays in use.
    engine::Destroy(FindObject("Gain_weaponNew"));
    StepSeconds(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Player::instance().GetWeaponInUse(data::Riflt), 1);
}

// Checks the calculations behind the shop's labels and bars directly, at values near a rounding or
// a limit.
TEST(WeaponFigures, FollowTheShopsRules) {
    using namespace WeaponFigures;
    EXPECT_EQ(GetBulletSpeedRatio(400), 0) << "the division truncates towards zero";
    EXPECT_EQ(GetBulletSpeedRatio(640), 3);
    EXPECT_EQ(GetPrepareSpeedRatio(1.1f), 11);
    EXPECT_EQ(GetPrepareSpeedRatio(0), 0) << "no time to aim lights nothing";
    EXPECT_EQ(GetScopeFOVRatio(20), 3) << "in single precision 0.35 / 0.14 lies just above 2.5";
    EXPECT_EQ(GetCartridgeCapacity(6), 4);
    // Some pairs show a limit: 5 views of 3 read "3/3", and a whole second drops its decimals. For
    // the same level 301 the cell says "SOON" while the action button still names the level.
    const std::pair<std::string, std::string> texts[] = {
        {ViewsText(2, 3), "2/3"},          {ViewsText(5, 3), "3/3"},          {CoolingText(4.5f), "04:50"},
        {CellUnlockText(12, 16), "LV 25"}, {CellUnlockText(301, 17), "SOON"}, {ActionUnlockText(301, 17), "    LV 301"},
        {SecondsText(1.0f), "1s"},         {PercentText(38), "+38%"},
    };
    for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
}

}  // namespace

namespace {

/// The energy panel over the menus of a player whose stamina is spent.
class EnergyPanel : public MenuTest {
protected:
    // The order matters: the stamina and the time stamp are stored first, then PhysicalContrl is
    // replaced so that it starts from them, and the panel is spawned last over the result.
    void SetUp() override {
        MenuTest::SetUp();
        // A point is due so soon, on a stamina that starts afresh.
        Player::instance().SetHp(0);
        // Places the start of the running interval in the past so that all of it but
        // SecondsToAPoint has gone by. With 10, the next point is due ten seconds from now.
        const int stamp = QV::Util::Utils::GetCurrentTimeUnix() - PhysicalContrl::intervals + SecondsToAPoint();
        engine::Preferences::SetInt(Global::timeStampChange, stamp);
        const auto global = FindObject("Global");
        // Removed at once rather than at the end of a step, so that the old component does not
        // stand beside the new one.
        engine::DestroyNow(global->GetComponent<PhysicalContrl>());
        global->AddComponent<PhysicalContrl>();
        Step(2);
        Spawn("UnPack/PhysicalVauleCountDownNew");
        Step(2);
    }
    // May be overridden because SetUp calls it after construction; a call from the constructor
    // would not reach the derived version.
    virtual int SecondsToAPoint() const { return 10; }
};

/// The same with the next point a minute away.
class EnergyPanelAMinuteFromAPoint : public EnergyPanel {
protected:
    // A minute keeps the point out of the way of the video's ten-second time-out. With the base's
    // 10 both would fall together, and the panel could close for either reason.
    int SecondsToAPoint() const override { return 60; }
};

TEST_F(EnergyPanel, ShowsTheStaminaAndTheTimeToAPointAndGoesAsSoonAsThePointComes) {
    EXPECT_EQ(TextOf("Stamina/Amount"), "0");
    EXPECT_EQ(TextOf("Next/Time"), "00:10");
    // The checks stand on both sides of the ten seconds: after 5 the panel must still be there,
    // after 11 it must have closed itself and the stamina must be 1.
    StepSeconds(5);
    EXPECT_TRUE(FindObject("PhysicalVauleCountDownNew"));
    StepSeconds(6);
    EXPECT_FALSE(FindObject("PhysicalVauleCountDownNew"));
    EXPECT_EQ(PhysicalContrl::physicalVaule, 1);
}

// Closing while the video is awaited must give no stamina, so the value is still 0 at the end.
TEST_F(EnergyPanel, ItsVideoTurnsTheSpinnerUntilThePanelIsClosed) {
    Press("Content/Play");
    EXPECT_TRUE(Shows("Content/Play/Spinner"));
    EXPECT_FALSE(Shows("Content/Play/Face/Icon"));
    Press("Panel/Close");
    Step(2);
    EXPECT_FALSE(FindObject("PhysicalVauleCountDownNew"));
    EXPECT_EQ(PhysicalContrl::physicalVaule, 0);
}

}  // namespace

namespace {

/// The buy suggestion of the practice result, for a player with weapons in stock.
class BuySuggestion : public MenuTest {
protected:
    BuySuggestion() { Player::keepsPracticeWeapons = true; }
    ~BuySuggestion() override {
        Player::keepsPracticeWeapons = false;
        // The ids already offered are kept in a static list that outlives the panel, so it is
        // emptied for the next test.
        UIManager::shownWeapons.clear();
    }

    // Spawns a new result panel on each call. A caller that wants a second offer must destroy the
    // former panel first, or the lookups by name could meet the old one.
    engine::Ref<SuggestToBuyInfo> Suggest() {
        const auto panel = Spawn("UnPack/WinOrFai_lPanel");
        Step(2);
        const auto suggestion = panel->GetComponentInChildren<SuggestToBuyInfo>(true);
        suggestion->ExhibitionPurchasable();
        Step(2);
        return suggestion;
    }
    // Replaces the row with a changed copy and also puts the weapon in stock, since the suggestion
    // draws on weapons that can be bought.
    void Price(int weaponId, data::CurrencyType currency, int price) {
        auto row = std::make_shared<data::Weapon>(*kestrix::DataService::Instance().weapons().Find(weaponId));
        row->set_currentcytype(currency);
        row->set_price(price);
        kestrix::DataService::Instance().weapons().Set(weaponId, row);
        Player::instance().SetWeaponInStock(weaponId);
    }
    /// The weapon whose picture the suggestion shows, or 0.
    static int Offered() {
        if (!Shows("Suggestion/Buy")) return 0;
        const auto shown = FindObject("Suggestion/Picture/Image")->GetComponent<engine::Image>()->GetSprite();
        for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
            if (shown == engine::Resources::Load<engine::Sprite>(WeaponFigures::DiagramPath(id))) return id;
        }
        return -1;
    }

    Player& player = Player::instance();
};

// All four are affordable: 60 diamonds pay 50, and 1500 dollars pay 1200 or 1000. The order is
// therefore 11, 27, 7, 14 and then nothing. No offer is bought, so the balances stay the same and
// the remembered offers alone move the choice on.
TEST_F(BuySuggestion, OffersTheDearestDiamondWeaponFirstThenTheDearestDollarOneEachOnceARun) {
    Price(kKestrel, data::Dollar, 1000);
    Price(kLarch, data::Dollar, 1200);
    Price(kRook, data::Diamond, 50);
    Price(kFieldfare, data::Diamond, 50);
    player.SetDollars(1500);
    player.SetDiamonds(60);
    Suggest();
    EXPECT_EQ(Offered(), kFieldfare) << "of two equal prices, the first in the table";
    EXPECT_EQ(TextOf("Suggestion/Buy/Face/Label"), "50");

    const std::pair<int, const char*> after[] = {{kRook, "the other diamond weapon"},
                                                 {kLarch, "then the dearest that the dollars pay"},
                                                 {kKestrel, "then the next"},
                                                 {0, "each is offered once"}};
    for (const auto& [expected, why] : after) {
        engine::DestroyNow(FindObject("WinOrFai_lPanel"));
        Suggest();
        EXPECT_EQ(Offered(), expected) << why;
    }
}

TEST_F(BuySuggestion, StandsClearOfTheStepsToTheNextWeaponAndOfTheResultsButtons) {
    Price(kLarch, data::Dollar, 1200);
    // Exactly the price, so that the card does appear; without it there would be nothing to
    // measure.
    player.SetDollars(1200);
    const auto panel = Suggest()->GetTransform()->Root();
    ASSERT_TRUE(Shows("Suggestion/Buy"));
    // Every part that a won level may show beside it, the parachute's video too.
    for (const char* part : {"Won/ShortSteps", "Won/LongSteps", "Won/Buttons/Parachute"})
        panel->FindDeep(part)->GetObject()->SetActive(true);
    Step(2);
    // Measured after the parts have been activated and two steps have passed, so the layout
    // includes them.
    const engine::Rect card = support::ScreenRect(*FindObject("Won/Suggestion"));
    for (const char* part : {"Won/ShortSteps", "Won/LongSteps", "Won/Buttons/Parachute", "Won/Buttons/Next",
                             "Won/Buttons/Home", "Won/Buttons/Replay"}) {
        EXPECT_FALSE(support::Overlap(card, support::ScreenRect(*FindObject(part)))) << part;
    }
}

/// The won result of the shipped generation, as the panel stands before the level's reward or offers come.
class ShippedResult : public MenuTest {};

TEST_F(ShippedResult, KeepsItsWaysOnUnderTheStepsToTheNextWeaponWithRoomForTheParachuteAlone) {
    const auto panel = Spawn("UnPack/WinOrFai_lPanel");
    for (const char* part : {"Won/ShortSteps", "Won/Buttons/Parachute"})
        panel->GetTransform()->FindDeep(part)->GetObject()->SetActive(true);
    Step(2);
    const engine::Rect steps = support::ScreenRect(*FindObject("Won/ShortSteps"));
    const engine::Rect parachute = support::ScreenRect(*FindObject("Won/Buttons/Parachute"));
    EXPECT_FALSE(support::Overlap(parachute, steps));
    for (const char* way : {"Won/Buttons/Next", "Won/Buttons/Home", "Won/Buttons/Replay"}) {
        const engine::Rect button = support::ScreenRect(*FindObject(way));
        // The y of a rectangle is its lower edge, so this is the distance from the top of the
        // button to the bottom of the steps. It must be positive, and no larger than the
        // parachute's height plus 80, so that the room kept for that button does not become a wide
        // gap.
        const float gap = steps.y - (button.y + button.height);
        EXPECT_FALSE(support::Overlap(parachute, button)) << way;
        EXPECT_GT(gap, 0) << way;
        EXPECT_LE(gap, parachute.height + 80) << way << " leaves an empty band of " << gap;
    }
}

// The offer is made at 1200 and the balance then drops, so the touch has to check it again. The
// refusal leaves the offer standing, and the same button buys once the balance is back.
TEST_F(BuySuggestion, BuysAtTheTouchOnlyWhatTheBalanceThenStillPays) {
    Price(kLarch, data::Dollar, 1200);
    player.SetDollars(1200);
    Suggest();
    player.SetDollars(1100);
    Press("Suggestion/Buy");
    EXPECT_EQ(player.weapons(kLarch), data::InStock);
    EXPECT_EQ(player.dollars(), 1100);
    EXPECT_EQ(TextOf("TipPurchase/Words"), "NO ENOUGH COINS");

    player.SetDollars(1200);
    Press("Suggestion/Buy");
    EXPECT_EQ(player.weapons(kLarch), data::Own);
    EXPECT_EQ(player.dollars(), 0);
    EXPECT_FALSE(Shows("Suggestion/Buy"));
    EXPECT_TRUE(Shows("Gain_weaponNew/Screen/Content/Equip"));
    EXPECT_EQ(TextOf("Wallet/Dollars/Amount"), "0");
}

}  // namespace

namespace {

// In these rows the bar starts at 7 for each level past the first of its step. Level 7 in the step
// from 1 gives 6 * 7 = 42, level 40 in the step from 21 gives 19 * 7 = 133, and level 85 in the
// step from 81 gives 4 * 7 = 28. The first two steps span ten levels, the later ones shown twenty.
TEST(UnlockSteps, ShowTheNextLevelsOfTheStepAndWhereItsBarStarts) {
    const struct {
        int level;
        std::array<int, 3> levels;
        int start;
        bool box;
    } cases[] = {
        {7, {3, 6, 9}, 42, false},      {10, {3, 6, 9}, 63, false},     {20, {13, 16, 19}, 63, false},
        {21, {26, 31, 36}, 0, false},   {40, {26, 31, 36}, 133, false}, {85, {86, 91, 96}, 28, true},
        {100, {86, 91, 96}, 133, true},
    };
    for (const auto& each : cases) {
        const UnlockStep step = UnlockStepOf(each.level);
        EXPECT_EQ(step.levels, each.levels) << each.level;
        EXPECT_EQ(step.sliderStart, each.start) << each.level;
        EXPECT_EQ(step.box, each.box) << each.level;
    }
    // The pairs 10 and 11, and 60 and 61, sit on either side of a change of picture, so an upper
    // bound belongs to the lower index.
    for (const auto& [level, picture] : {std::pair{10, 0}, {11, 1}, {40, 2}, {60, 3}, {61, 4}})
        EXPECT_EQ(UnlockPictureIndex(level), picture) << level;
}

class UnlockStrip : public MenuTest {};

TEST_F(UnlockStrip, ShapesEachButtonByItsPracticeLevelAndHidesPlacesPastTheLast) {
    const auto strip = Spawn("Shop/UnlockStrip")->GetComponent<UnlockProgressInfo>();
    // The return value is where the bar starts, the same 63 that UnlockStepOf gives for level 10.
    EXPECT_EQ(strip->SetButtonInfo(10), 63);
    Step(2);
    EXPECT_TRUE(Shows("Prize/Cover"));
    EXPECT_EQ(TextOf("Levels/First/Plain/Number"), "3");

    // The practice map, not the combat stages that share the level table, says what each place is.
    const std::vector<const ProChallengeData*> levels = ChallengeManager::instance().PracticeLevels();
    // Guards the access to index 5 below, and makes sure that the list holds a timed level at all.
    ASSERT_GE(levels.size(), 6u);
    ASSERT_EQ(levels[5]->ConstraintType, Enum_ConstraintType::Time) << "the sixth level is against the clock";
    const int last = static_cast<int>(levels.size());
    // Covers an early step, the start of the second, the end of the map, and a level in the last
    // step, where the prize lies in a box instead of under a cover.
    for (const int won : {5, 11, last, 85}) {
        SCOPED_TRACE(won);
        strip->SetButtonInfo(won);
        Step(2);
        EXPECT_EQ(Shows("Prize/Box"), won > 80);
        const std::array<const char*, 3> buttons{"Levels/First", "Levels/Second", "Levels/Third"};
        for (int i = 0; i < 3; ++i) {
            const int place = UnlockStepOf(won).levels[i];
            SCOPED_TRACE(place);
            ASSERT_EQ(Shows(buttons[i]), place <= last);
            // Places count from 1 and the list from 0. A place past the last has no entry, so it
            // must be skipped before the list is read at place - 1.
            if (place > last) continue;
            const bool timed = levels[place - 1]->ConstraintType == Enum_ConstraintType::Time;
            EXPECT_EQ(Shows(std::string(buttons[i]) + "/Timed"), timed);
            EXPECT_EQ(Shows(std::string(buttons[i]) + "/Plain"), !timed);
        }
    }
    EXPECT_GT(strip->PlayAni(TreasureBoxAni::BoxOpen), 0);
}

TEST_F(UnlockStrip, ThePrizeUnderItsCoverOrInItsBoxStandsClearOfTheLevelsOnTheCard) {
    // The strip is put inside a screen so that its parts get real positions to compare.
    const auto screen = SpawnYaml("extends: Kit/Screen");
    const auto strip = Spawn("Shop/UnlockStrip", screen->GetTransform())->GetComponent<UnlockProgressInfo>();
    for (const auto& [won, prize] : {std::pair{2, "Prize/Cover/Sheet"}, {85, "Prize/Box/Crate"}}) {
        SCOPED_TRACE(won);
        strip->SetButtonInfo(won);
        Step(2);
        ASSERT_TRUE(Shows(prize));
        const engine::Rect picture = support::ScreenRect(*FindObject(prize));
        EXPECT_TRUE(support::Within(picture, support::ScreenRect(*strip->GetObject())));
        for (const char* level : {"Levels/First", "Levels/Second", "Levels/Third"}) {
            // A button hidden because its place lies past the last level cannot be in the way of
            // the prize.
            if (!Shows(level)) continue;
            EXPECT_FALSE(support::Overlap(picture, support::ScreenRect(*FindObject(level)))) << level;
        }
    }
}

TEST_F(UnlockStrip, PlaysEachPrizeClipOnItsOwnObjectAndNothingForAnUnknownOne) {
    const auto strip = Spawn("Shop/UnlockStrip")->GetComponent<UnlockProgressInfo>();
    Step(1);
    const struct {
        TreasureBoxAni clip;
        const char* holder;
        const char* name;
    } cases[] = {
        {TreasureBoxAni::BoxIdle, "Prize/Box", "BoxIdleAni"},
        {TreasureBoxAni::BoxOpen, "Prize/Box", "BoxOpenAni"},
        {TreasureBoxAni::CoverIdle, "Prize/Cover", "CoverIdleAni"},
        {TreasureBoxAni::CoverOpen, "Prize/Cover", "CoverOpenAni"},
    };
    for (const auto& each : cases) {
        const auto holder = strip->GetTransform()->Find(each.holder)->GetObject();
        // The box and the cover are shown for different steps, so the holder is switched on first
        // whatever the strip is showing.
        holder->SetActive(true);
        EXPECT_GT(strip->PlayAni(each.clip), 0) << each.name;
        EXPECT_TRUE(holder->GetComponent<engine::ClipPlayer>()->IsPlaying(each.name)) << each.name;
    }
    // The value 4 stands for no clip: the method returns 0 for it, whereas a clip that starts
    // gives a positive result.
    EXPECT_EQ(strip->PlayAni(static_cast<TreasureBoxAni>(4)), 0);
}

// No video of the kind comes here: the wait gives up at its time-out, as any wait for one would.
TEST_F(EnergyPanelAMinuteFromAPoint, GivesUpTheVideoAfterTenSecondsClosesAndSaysWhy) {
    Press("Content/Play");
    // Nine seconds are just short of the time-out and eleven are past it. The stamina is still 0
    // afterwards, which rules out an arriving point as the reason for closing.
    StepSeconds(9);
    EXPECT_TRUE(Shows("Content/Play/Spinner"));
    StepSeconds(2);
    EXPECT_FALSE(FindObject("PhysicalVauleCountDownNew"));
    EXPECT_EQ(PhysicalContrl::physicalVaule, 0);
    const auto texts = engine::Interface::VisibleTexts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) { return text.text == "PLEASE TRY AGAIN LATER"; }));
}

}  // namespace
