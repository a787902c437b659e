/*
 * Checks the rules behind the weapon shop, then works the panel itself through its buttons. The
 * first three tests call the ladder functions and the model table directly. The others use a
 * fixture that opens the menus first. The test body then sets the tables and the save record,
 * spawns the panel with Open and presses buttons by object path. Record and tables are the game's
 * own singletons, so what a test writes there is what the panel reads.
 */
#include <gmock/gmock.h>

#include "combat/shop/chenge_wepoan_panel.h"
#include "combat/shop/weapon_exhibition_data.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/log_capture.h"
#include "ui/menus_scene_test.h"

namespace {

using engine::FindObject;
using engine::Ref;

constexpr int kFortune = 90'000;

TEST(LadderRules, OnlyTheGunBeingUpgradedIsForSale) {
    // The order counts from one and the index from zero: order 3 means index 2 is the gun in hand.
    // While it is Inactive it is not yet bought, so indices 0 and 1 are owned, 2 is for sale and 3
    // is locked.
    const PlayerConfig unbought{.updateOrderId = 3, .weaponState = WeaponStateCS::Inactive};
    EXPECT_EQ(StandingAt(1, unbought), GunStanding::Owned);
    EXPECT_EQ(StandingAt(2, unbought), GunStanding::ForSale);
    EXPECT_EQ(StandingAt(3, unbought), GunStanding::Locked);
    EXPECT_EQ(HighestOwnedIndex(13, unbought), 1);
    EXPECT_EQ(HighestOwnedIndex(13, {.updateOrderId = 3}), 2);
    // Order 14 lies past a ladder of 13 guns, so the answer is the last index, 12, even with the
    // state Inactive.
    EXPECT_EQ(HighestOwnedIndex(13, {.updateOrderId = 14, .weaponState = WeaponStateCS::Inactive}), 12);
}

TEST(LadderRules, TheFingerPointsAtTheFirstRowNoDearerThanTheLastAffordableOne) {
    // A cost of 0 marks a row that cannot be bought and is skipped. In {50, 40, 10, 40} the last
    // affordable cost is 40, and the first row at 40 or less is row 1, although row 2 is cheaper.
    const std::pair<std::vector<int>, int> cases[] = {
        {{0, 0, 0, 0}, -1}, {{50, 40, 30, 25}, 3}, {{50, 40, 10, 40}, 1}, {{0, 20, 30, 0}, 1}, {{70, 0, 0, 0}, 0}};
    for (const auto& [costs, row] : cases) EXPECT_EQ(GuidedRow(costs), row) << testing::PrintToString(costs);
}

TEST(WeaponExhibition, TheTableKeepsTheLayoutOfItsFirstUseAndHidesAnUnknownGun) {
    const auto buy = [](int id) { return WeaponExhibitionData::GetModelData(id, ExhibitionModelType::MainPanelBuy); };
    UIManager::isHorizontalVersion = true;
    EXPECT_EQ(buy(35).scale.x, 0.7f);
    // The lookup above has already fixed the layout, so the values below must not follow this
    // change.
    UIManager::isHorizontalVersion = false;
    EXPECT_EQ(buy(47).scale.x, 0.8f);
    EXPECT_EQ(buy(47).postion.y, 567.97f);
    EXPECT_EQ(buy(41).scale.x, 0.9f);
    EXPECT_EQ(WeaponExhibitionData::GetModelData(35, ExhibitionModelType::MainPanelExhibition).postion, engine::kOne);

    const support::LogCapture log;
    EXPECT_EQ(buy(31).scale.x, 0);
    EXPECT_TRUE(log.Contains("Model data error:weaponId:31::MainPanelBuy"));
    // A type without a name is reported by its number, and the zero scale keeps the model out of
    // sight.
    EXPECT_EQ(WeaponExhibitionData::GetModelData(40, static_cast<ExhibitionModelType>(2)).scale, engine::Vec3{});
    EXPECT_TRUE(log.Contains("Model data error:weaponId:40::2"));
}

/// The weapon panel alone, with the tables installed and advertisements started.
class WeaponPanel : public MenusSceneTest {
protected:
    // Runs before the test body, which can therefore still change tables and record before the
    // panel is spawned.
    WeaponPanel() { OpenTheMenusWithoutTheMap(); }

    void Open() {
        panel = Spawn("UnPack/ChangeWepoanPanel")->GetComponent<ChengeWepoanPanel>();
        Step(2);
    }

    // Hides the inherited Press in order to add a wait, for presses that set off an animation.
    void Press(std::string_view path, float thenSeconds = 0) {
        GameTest::Press(path);
        StepSeconds(thenSeconds);
    }

    /// The offer is a matter of chance at each redraw.
    bool DrawAVideoOffer() {
        // An offer already on show ends the loop without a redraw; false means that twenty redraws
        // brought none.
        for (int draw = 0; draw < 20 && !FindObject("Open/Video"); ++draw) panel->RefreshAttriState();
        return static_cast<bool>(FindObject("Open/Video"));
    }

    // In view means active, at full scale and within 0.01 of the middle of the screen's width,
    // where the viewport runs from 0 to 1. The page must have a gun, since the result of
    // GetCurWeapon is used unchecked.
    bool GunIsInView() const {
        const Ref<engine::Transform> gun = panel->GetCurWeapon()->GetTransform();
        const float x = engine::Camera::Main()->WorldToViewportPoint(gun->Position()).x;
        return gun->GetObject()->ActiveInHierarchy() && gun->LocalScale().x == 1 && std::abs(x - 0.5f) < 0.01f;
    }

    PlayerConfig& record = SaveManager::Instance().playerConfig;
    kestrix::DataService& tables = kestrix::DataService::Instance();
    Ref<ChengeWepoanPanel> panel;
};

TEST_F(WeaponPanel, EveryPageShowsItsOwnGunAlsoPastAMissingModel) {
    // Renames the gun to one that has no model, which must cost one logged error and leave the
    // other pages as they are.
    tables.weapons().At(43).set_name("Lost");
    {
        const support::LogCapture log;
        Open();
        EXPECT_EQ(log.Errors(), 1);
    }
    for (const auto* weapon : player.GetWeaponList()) {
        ASSERT_EQ(panel->CurWeapon(), weapon);
        if (weapon->id() == 43) {
            EXPECT_FALSE(panel->GetCurWeapon());
        } else {
            EXPECT_EQ(panel->GetCurWeapon()->Name(), weapon->name());
            EXPECT_TRUE(GunIsInView()) << weapon->name();
        }
        Press("Btn_Right", 1.2f);
    }
}

TEST_F(WeaponPanel, AWeaponOffTheLadderGivesWayToTheHighestOwned) {
    player.SetCurUpgradeWeapon(4);
    // No gun on the ladder has this id, so the panel has to choose another and write it to the
    // record.
    player.SetWeaponInUse(1000);
    Open();
    EXPECT_EQ(record.weaponInUse, 43);
    EXPECT_TRUE(GunIsInView());
}

TEST_F(WeaponPanel, AGunBoughtAndLeftBeforeItsCrateOpensIsThereOnTheWayBack) {
    player.SetCurUpgradeWeapon(2);
    // Exactly the price, so the purchase leaves nothing over.
    record.coins = tables.weapons().At(41).price();
    Open();
    Press("Btn_Right", 0.3f);
    Press("Purchase");
    // Follows the purchase without a wait, so the page is left while the crate is still closed.
    Press("Btn_Left", 0.3f);
    Press("Btn_Right", 0.3f);
    EXPECT_EQ(record.weaponInUse, 41);
    EXPECT_TRUE(GunIsInView());
}

TEST_F(WeaponPanel, AMissingStepOffersNoUpgrade) {
    record.firstProperty = 999;
    // Plenty of coins, so that only the unknown step 999 can be why the Attack row stays shut; the
    // Speed row shows that the others still open.
    record.coins = kFortune;
    Open();
    EXPECT_FALSE(FindObject("Attack/Open"));
    EXPECT_TRUE(FindObject("Speed/Open"));
}

TEST_F(WeaponPanel, AVideoIsOfferedFromStageTwentyToAPlayerWhoCanAffordNothing) {
    int cheapest = kFortune;
    for (const int step : tables.weapons().At(40).properties()) {
        cheapest = std::min(cheapest, tables.weaponPropertiesDatas().At(step).costgold());
    }
    Open();
    // One stage too few, then just enough coins for the cheapest step, then one coin less. The
    // case with an offer comes last because an offer left on show would make DrawAVideoOffer true
    // at once.
    const std::tuple<int, int, bool> cases[] = {{19, 0, false}, {20, cheapest, false}, {20, cheapest - 1, true}};
    for (const auto& [stages, coins, offered] : cases) {
        record.maxLevel = stages;
        record.coins = coins;
        EXPECT_EQ(DrawAVideoOffer(), offered) << stages << " stages, " << coins << " coins";
    }
}

TEST_F(WeaponPanel, AVideoFinishesAGunForFreeAndLeavesTheNextGunsRowUsable) {
    record.maxLevel = 20;
    for (int* step : {&record.firstProperty, &record.secondProperty, &record.thirdProperty, &record.fourthProperty}) {
        *step = player.FindMaxGrade(*step);
    }
    // Leaves one grade to gain, in the Clip row, so a single video completes the gun.
    --record.thirdProperty;
    Open();
    ASSERT_TRUE(DrawAVideoOffer());

    // Given only after the offer is drawn, since a player who can pay gets none. The unchanged sum
    // then proves that the video's upgrade was free.
    record.coins = kFortune;
    Press("Clip/Open/Video", 3);
    EXPECT_EQ(record.coins, kFortune);
    EXPECT_EQ(record.updateOrderId, 2);
    EXPECT_EQ(SaveManager::Instance().globalConfig.todayUpgardeAdCount, 1);

    Press("Btn_Right", 0.3f);
    Press("Purchase");
    EXPECT_TRUE(FindObject("Clip/Open/Upgrade"));
    // Without coins the player would qualify again, so only the video already watched can hold the
    // offer back.
    record.coins = 0;
    EXPECT_FALSE(DrawAVideoOffer()) << "one offer after each battle";
}

}  // namespace
