/*
 * Tests the unlock popup inside the older result panel: buying and equipping in one touch, leaving
 * a weapon for the shop, listing several weapons, and going over to the shop. The fixture opens
 * the menus, fixes prices and a balance, and spawns the result panel from which the popup is
 * taken. The tests then call the popup or press its buttons and read the profile, the preferences
 * and the scene.
 */
#include <gmock/gmock.h>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "target_practice/shop/unlock_panel.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "ui/menus_scene_test.h"

namespace {

using engine::FindObject;
using kestrix::data::InStock;
using kestrix::data::Own;

/// The older result panel with the flat unlock popup in it, over the practice menus, with a profile that keeps each
/// practice weapon.
class UnlockPopup : public MenusSceneTest {
protected:
    UnlockPopup() {
        Player::keepsPracticeWeapons = true;
        OpenTheMenusWithoutTheMap();
        // With the 1000 dollars set below, weapon 26 at 500 can be paid and weapon 29 at 1500
        // cannot, which selects the buy button or the continue button.
        for (const auto& [id, cost] : {std::pair{26, 500}, std::pair{29, 1500}}) {
            auto& weapon = kestrix::DataService::Instance().weapons().At(id);
            weapon.set_price(cost);
            weapon.set_currentcytype(kestrix::data::Dollar);
        }
        player.SetDollars(1000);
        // The menu that the result panel sits in, which the shop replaces.
        menu = engine::Object::CreateRect("Menu");
        result = Spawn("Tests/UnlockPopupResult", menu->GetTransform());
        Step(2);
        popup = engine::FindComponent<UnlockPanel>();
    }

    const kestrix::data::Weapon& Weapon(int id) { return kestrix::DataService::Instance().weapons().At(id); }
    // Fills the popup before it is animated; false selects the single weapon rather than the list.
    // The second of waiting lets it reach full size.
    void ShowSingle(int id) {
        popup->OnShow(Weapon(id), Weapon(id).name());
        popup->PopupAni(false);
        StepSeconds(1);
    }

    // These references turn false once their objects are destroyed, which the shop test uses to
    // see that the menu has gone.
    engine::Ref<engine::Object> menu, result;
    engine::Ref<UnlockPanel> popup;
};

TEST_F(UnlockPopup, AnAffordableWeaponIsBoughtAndEquippedInOneTouch) {
    ShowSingle(26);
    EXPECT_EQ(player.weapons(26), InStock);
    EXPECT_EQ(FindObject("Popup/Single")->GetTransform()->LocalScale().x, 1.0f) << "popped up";
    EXPECT_EQ(TextOf("Single/Name"), Weapon(26).name());
    EXPECT_EQ(TextOf("Single/Price/Amount"), "500");
    EXPECT_FALSE(Shows("Single/Continue"));

    Press("Single/Buy");
    EXPECT_FALSE(engine::FindComponent<UnlockPanel>());
    EXPECT_EQ(player.dollars(), 500);
    EXPECT_EQ(player.weapons(26), Own);
    EXPECT_TRUE(player.IsWeaponInUse(26));
    // A value of 1 under the weapon's name marks its unlock as seen, so the shop will not play it
    // again. A weapon left unbought keeps -1.
    EXPECT_EQ(engine::Preferences::GetInt(Weapon(26).name()), 1);
    EXPECT_EQ(TextOf("Wallet/Dollars/Amount"), "500") << "the result panel shows the balance left";
}

TEST_F(UnlockPopup, AWeaponBeyondTheBalanceOnlyClosesAndIsLeftForTheShopToUnveil) {
    ShowSingle(29);
    EXPECT_FALSE(Shows("Single/Buy"));
    Press("Single/Continue");
    EXPECT_FALSE(engine::FindComponent<UnlockPanel>());
    EXPECT_EQ(player.dollars(), 1000);
    EXPECT_EQ(player.weapons(29), InStock);
    EXPECT_EQ(engine::Preferences::GetInt(Weapon(29).name()), -1);
}

TEST_F(UnlockPopup, ABalanceSpentWhileThePopupShowsPaysNothing) {
    ShowSingle(26);
    player.SetDollars(100);
    // Called directly because the balance changed after the buy button was shown. The method must
    // check it again, and on a refusal the popup stays open.
    popup->GoPurchaseAndEquip();
    Step(2);
    EXPECT_TRUE(engine::FindComponent<UnlockPanel>());
    EXPECT_EQ(player.dollars(), 100);
    EXPECT_EQ(player.weapons(26), InStock);
}

TEST_F(UnlockPopup, AListHoldsAnEntryForEachWeaponOfTheTableAndItsCloseTakesThePopup) {
    popup->BatchActive({26, 9999, 29});
    popup->PopupAni(true);
    StepSeconds(1);
    const auto items = engine::FindComponents<UnlockItem>();
    ASSERT_EQ(items.size(), 2u) << "an id outside the table has no entry";
    EXPECT_TRUE(Shows("Batch/Panel/List"));
    for (const int id : {26, 29}) {
        EXPECT_EQ(player.weapons(id), InStock);
        EXPECT_EQ(engine::Preferences::GetInt(Weapon(id).name()), -1);
    }
    // Both entries carry the same object name, and the test does not rely on which of them the
    // path finds first.
    EXPECT_THAT(TextOf("List/Content/UnLockItem/Name"), testing::AnyOf(Weapon(26).name(), Weapon(29).name()));

    Press("Batch/Panel/Close");
    EXPECT_FALSE(engine::FindComponent<UnlockPanel>());
}

TEST_F(UnlockPopup, TheShopOpensOnTheWeaponShownInPlaceOfTheResultPanel) {
    ShowSingle(29);
    popup->GoShop();
    // The shop takes a while to appear, so the test waits for its panel before reading which
    // weapon it was told to open on.
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(engine::FindComponent<WeaponShopPanel>()); }));
    EXPECT_EQ(engine::FindComponent<WeaponShopPanel>()->unlockWeaponID, 29);
    Step(2);
    EXPECT_FALSE(menu) << "the menu and its result panel go with the popup";
    EXPECT_FALSE(result);
}

TEST_F(UnlockPopup, ACurrencyRewardIsCountedUpInThePopup) {
    popup->RewardCurrency(300, 5);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Popup/Settle"));
}

}  // namespace
