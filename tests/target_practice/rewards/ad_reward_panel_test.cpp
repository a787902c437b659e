/*
 * Plays the advertisement reward panel in the menus' scene, from the press on the watch button to
 * the unlocked weapon. Each finished video pays 500 dollars and raises a stored count, and the
 * video that completes the count unlocks the target and moves the panel on to the next weapon. The
 * fixture lets the profile keep practice weapons before it opens the menus, then notes the
 * balance, so that most payments are checked as a difference from that start. The count, the pause
 * and the profile live outside the panel, which is why the tests read them directly and not only
 * from the labels. The clock texts are checked at the end without a scene.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/records/Weapons.pb.h"
#include "data/shared/practice_values.h"
#include "data/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/game/layout.h"
#include "target_practice/rewards/ad_reward_panel.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/weapon_show_contrl.h"
#include "ui/menus_scene_test.h"
#include "ui/widgets/scroll_view_3d_util.h"

namespace {

using engine::FindObject;

/// The practice menus' scene, advertisements started, with a profile that keeps each practice weapon's state.
class AdRewards : public MenusSceneTest {
protected:
    // The flag has to stand before the menus open, and the balance is read only after one step, so
    // startDollars includes whatever the scene's own start has done to it.
    AdRewards() {
        Player::keepsPracticeWeapons = true;
        OpenTheMenusWithoutTheMap();
        Step(1);
        startDollars = player.dollars();
    }

    // An id of the table opens that weapon's page, while -1 leaves the choice to the panel, which
    // takes the first weapon not yet owned. The two steps let the panel settle before a test reads
    // or presses anything.
    engine::Ref<AdRewardPanel> Open(int weaponId) {
        const auto panel = Spawn("UnPack/AdRewardPanel")->GetComponentInChildren<AdRewardPanel>();
        panel->OnShow(weaponId);
        Step(2);
        return panel;
    }

    int startDollars = 0;
};

TEST_F(AdRewards, EachVideoPaysItsDollarsOnceAndTheLastOfTheCountUnlocksTheTarget) {
    // A new player owns none of the table's weapons, whatever the combat gun's state.
    const int combatGun = SaveManager::Instance().playerConfig.weaponInUse;
    // The combat gun is owned at this point, so the four pages below also show that its state
    // removes none of them.
    ASSERT_EQ(player.GetWeaponState(), WeaponStateCS::Own);
    const auto panel = Open(-1);
    EXPECT_THAT(panel->Pages(), testing::ElementsAre(31, 17, 36, 38));
    EXPECT_EQ(panel->TargetWeapon(), 31);
    EXPECT_EQ(TextOf("Progress/Count"), "0/5");
    EXPECT_FALSE(Shows("Action/Lock"));

    // Four of the five videos run here. After the third, for example, the balance must be
    // startDollars + 1500 and the label "3/5". The fifth stays outside the loop because it ends in
    // the unlock.
    for (int watched = 1; watched < 5; ++watched) {
        Press("Action/Watch");
        ASSERT_TRUE(StepUntil([&] { return player.dollars() == startDollars + 500 * watched; }));
        EXPECT_EQ(PracticeValues::Get(AdRewardPanel::kCountKey), watched);
        EXPECT_EQ(TextOf("Progress/Count"), std::to_string(watched) + "/5");
        ASSERT_TRUE(Shows("Action/Pause")) << "the pause between two videos";
        if (watched == 1) {
            // A press during the pause must neither pay nor count; two seconds later the balance
            // still holds a single payment.
            Press("Action/Watch");
            StepSeconds(2);
            EXPECT_EQ(player.dollars(), startDollars + 500) << "the pause covers the button";
            EXPECT_THAT(TextOf("Action/Pause/Time"), testing::MatchesRegex("0[0-9]:[0-9][0-9]"));
            // The combat ladder moving on leaves the target and its count alone.
            player.SetCurUpgradeWeapon(player.GetMaxOrderId() + 1);
            player.SetWeaponState(WeaponStateCS::Own);
            EXPECT_EQ(panel->TargetWeapon(), 31);
        } else {
            // The first round waits out the pause at its own length. The later rounds cut the
            // shared remaining time to a hundredth of a second, which keeps the test short.
            UIManager::AdRewardTime = 0.01f;
        }
        ASSERT_TRUE(StepUntil([] { return !Shows("Action/Pause"); }, 12));
    }
    // One video short of the count, the weapon must still be locked.
    EXPECT_FALSE(player.IsWeaponOwn(31));

    Press("Action/Watch");
    ASSERT_TRUE(StepUntil([] { return engine::FindComponent<PurchaseSuccess>() != nullptr; }));
    StepSeconds(1);
    // The unlocking video pays like the others, so five videos make 2500 dollars.
    EXPECT_EQ(player.dollars(), startDollars + 5 * 500);
    EXPECT_TRUE(player.IsWeaponOwn(31));
    // The count returns to zero for the next target: the five videos spent on weapon 31 give no
    // start on weapon 17, which asks for eight.
    EXPECT_EQ(PracticeValues::Get(AdRewardPanel::kCountKey), 0);
    EXPECT_GT(PracticeValues::Get(AdRewardPanel::kTimeKey), 0) << "the time of the unlock";
    EXPECT_THAT(panel->Pages(), testing::ElementsAre(17, 36, 38));
    EXPECT_EQ(panel->TargetWeapon(), 17);
    EXPECT_EQ(TextOf("Progress/Count"), "0/8");
    EXPECT_FALSE(panel->Carousel()->GetObject()->ActiveSelf()) << "the gain-weapon panel stands alone";

    // The gain panel shows the rifle's own figures, and equipping it leaves the combat gun as it was.
    const auto& rifle = kestrix::DataService::Instance().weapons().At(31);
    ASSERT_TRUE(StepUntil([] { return Shows("Gain_weaponNew/Screen/Content/Equip"); }));
    EXPECT_EQ(TextOf("Gain_weaponNew/Screen/Content/GunName"), rifle.name());
    EXPECT_EQ(TextOf("Gain_weaponNew/Screen/Content/Rifle/Prepare/Figure"),
              WeaponFigures::SecondsText(rifle.displaypreparespeed()));
    StepSeconds(3);
    Press("Gain_weaponNew/Screen/Content/Equip");
    Step(2);
    EXPECT_FALSE(Shows("Gain_weaponNew"));
    // The practice rifle in use and the combat gun are separate entries, and equipping the first
    // must not write to the second.
    EXPECT_EQ(player.GetWeaponInUse(kestrix::data::Riflt), 31);
    EXPECT_EQ(SaveManager::Instance().playerConfig.weaponInUse, combatGun);

    // What was paid and unlocked outlasts the panel.
    engine::Destroy(panel->GetTransform()->Root()->GetObject());
    Step(2);
    EXPECT_EQ(player.dollars(), startDollars + 5 * 500);
    EXPECT_TRUE(player.IsWeaponOwn(31));
}

// The balance starts 100 below the largest int, so adding 500 would overflow and must stop at the
// limit instead. The count starts at the limit itself: if one more video wrapped it to a negative
// number, it would fall short of the five needed and the weapon would stay locked.
TEST_F(AdRewards, AVideoOnTopOfTheLargestCountsHoldsThemThereAndUnlocksTheTarget) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    player.SetDollars(kLargest - 100);
    PracticeValues::Set(AdRewardPanel::kCountKey, kLargest);
    Open(-1);
    Press("Action/Watch");
    ASSERT_TRUE(StepUntil([] { return engine::FindComponent<PurchaseSuccess>() != nullptr; }));
    EXPECT_EQ(player.dollars(), kLargest);
    EXPECT_TRUE(player.IsWeaponOwn(31));
    EXPECT_EQ(PracticeValues::Get(AdRewardPanel::kCountKey), 0);
}

// Weapon 17 is the second page, locked as long as weapon 31 before it is not owned. Its page can
// be looked at, but neither dollars nor videos may come from it.
TEST_F(AdRewards, AWeaponBehindTheLockCountsNoVideo) {
    const auto panel = Open(17);
    EXPECT_EQ(panel->Carousel()->CurrentIndex(), 1);
    EXPECT_EQ(TextOf("GunName"), kestrix::DataService::Instance().weapons().At(17).name());
    EXPECT_TRUE(Shows("Action/Lock"));
    EXPECT_EQ(TextOf("Progress/Count"), "0/8");

    Press("Action/Lock");
    // The watch button under the lock is ignored too, when reached by any other way.
    FindObject("Watch")->GetComponent<engine::Button>()->onClick();
    // Five seconds give a video time to finish and pay, had one started; checked at once, the
    // unchanged balance would prove little.
    StepSeconds(5);
    EXPECT_EQ(player.dollars(), startDollars);
    EXPECT_EQ(PracticeValues::Get(AdRewardPanel::kCountKey), 0);
    EXPECT_FALSE(engine::FindComponent<PurchaseSuccess>());

    Press("Left");
    StepSeconds(1);
    EXPECT_EQ(panel->Carousel()->CurrentIndex(), 0);
    EXPECT_FALSE(Shows("Action/Lock"));
    EXPECT_EQ(TextOf("Progress/Count"), "0/5");
}

TEST_F(AdRewards, ShowsTheWeaponLargeInTheRoomBetweenItsNameAndItsPages) {
    const auto panel = Open(31);
    const auto carousel = panel->Carousel()->GetTransform();
    const auto camera = engine::Camera::Main();
    // The weapon of the page in sight is the one nearest the middle of the screen; it turns, and its widest look
    // counts.
    engine::Rect widest;
    // Forty looks a tenth of a second apart follow four seconds of the turn. A model counts only
    // if it spans x = 540, the middle of the 1080 wide screen, which leaves out the neighbours
    // waiting at the sides.
    for (int look = 0; look < 40; ++look) {
        for (const auto& model : carousel->Children()) {
            const engine::Rect gun = support::ScreenBounds(*model->GetObject(), *camera);
            if (gun.x < 540 && gun.x + gun.width > 540 && gun.width > widest.width) widest = gun;
        }
        StepSeconds(0.1f);
    }
    const engine::Rect name = support::ScreenRect(*FindObject("Screen/GunName"));
    const engine::Rect pages = support::ScreenRect(*FindObject("Screen/Dots"));
    EXPECT_GE(widest.width, 1080 / 2) << "the gun is " << widest.width << " wide";
    // Here y grows upwards: y + height is the gun's upper edge, which must stay below the lower
    // edge of the name.
    EXPECT_LT(widest.y + widest.height, name.y) << "under the name";
    EXPECT_GT(widest.y, pages.y + pages.height) << "over the pages";
}

TEST_F(AdRewards, AWeaponOutsideTheTableOpensTheFirstPage) {
    const auto panel = Open(7);
    EXPECT_EQ(panel->Carousel()->CurrentIndex(), 0);
    EXPECT_EQ(TextOf("GunName"), kestrix::DataService::Instance().weapons().At(31).name());
}

TEST_F(AdRewards, WithEveryWeaponOwnedTheLastShowsCompleteBehindTheLock) {
    // The weapons are marked as owned before the panel opens. With nothing left to unlock, the
    // last weapon of the table keeps its page, so the carousel is never empty.
    for (const auto& [id, videos] : UIManager::RewardWeaponDic) player.SetWeaponOwn(id);
    const auto panel = Open(-1);
    EXPECT_THAT(panel->Pages(), testing::ElementsAre(38));
    EXPECT_TRUE(Shows("Action/Lock"));
    EXPECT_EQ(TextOf("Progress/Count"), "15/15");
    EXPECT_FALSE(Shows("Dots/Dot1"));
}

TEST_F(AdRewards, BackReturnsToTheMenusAndTakesTheCarouselAlong) {
    const auto panel = Open(-1);
    // Taken before the press, because the panel cannot be asked once it is gone. The reference
    // tests false when its object has been destroyed.
    const auto carousel = panel->Carousel()->GetObject();
    Press("Back");
    Step(3);
    EXPECT_FALSE(FindObject("AdRewardPanel"));
    EXPECT_FALSE(carousel);
    EXPECT_TRUE(FindObject("GameRootNew"));
    // A static callback outlasts the scene, so it has to be empty again once the panel has gone.
    EXPECT_FALSE(UIManager::onAdRewardToComplete);
}

TEST(AdRewardTexts, ClockAndPauseRead) {
    const std::pair<float, std::string> clocks[] = {{43200, "12:00:00"}, {3599.5f, "00:59:59"}, {61, "00:01:01"}};
    // The fraction of a second is dropped, not rounded: 3599.5 seconds read 00:59:59 and not
    // 01:00:00.
    for (const auto& [seconds, text] : clocks) EXPECT_EQ(AdRewardPanel::CountDownText(seconds), text) << seconds;
    // The pause reads as seconds and hundredths, so 9.5 seconds become "09:50".
    EXPECT_EQ(AdRewardPanel::PauseText(9.5f), "09:50");
    EXPECT_EQ(AdRewardPanel::PauseText(0.25f), "00:25");
}

}  // namespace
