/*
 * Checks the carousel that the older result panel opens for newly unlocked weapons, one page for
 * each. Showing a list puts its weapons in stock, and each page offers its weapon at the price or,
 * without enough dollars, a way on that closes the display. The fixture fixes two prices and the
 * balance before it spawns the panel, and a test then calls Show, which fills in the page display
 * that the checks read. The last test replaces that panel and follows a level's currency from the
 * win to the profile.
 */
#include <gmock/gmock.h>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/game/layout.h"
#include "target_practice/hud/win_or_lose_panel.h"
#include "target_practice/rewards/unlock_panel_3d.h"
#include "target_practice/shop/purchase_success.h"
#include "ui/menus_scene_test.h"

namespace {

using engine::FindObject;

/// The older result panel with its carousel over the practice menus, with a profile that keeps each practice weapon.
class UnlockCarousel : public MenusSceneTest {
protected:
    UnlockCarousel() {
        Player::keepsPracticeWeapons = true;
        OpenTheMenusWithoutTheMap();
        // The prices are 500 and 800 against a balance of 1000: either weapon can be bought alone,
        // but not both, since together they cost 1300.
        for (const auto& [id, cost] : {std::pair{26, 500}, std::pair{29, 800}}) {
            auto& weapon = kestrix::DataService::Instance().weapons().At(id);
            weapon.set_price(cost);
            weapon.set_currentcytype(kestrix::data::Dollar);
        }
        player.SetDollars(1000);
        Spawn("UnPack/WinOrFai_lPanel");
        Step(2);
        unlock = engine::FindComponent<UnlockPanel3D>();
    }

    // The weapons are handed over before the display pops up, and the display is looked up only
    // after it has had a second to appear. Until a test calls this, info is empty.
    void Show(const std::vector<int>& weapons) {
        unlock->BatchActive(weapons);
        unlock->PopupAni();
        StepSeconds(1);
        info = engine::FindComponent<WeaponUnlockInfo3D>();
    }
    // A button can be in view and still refuse a press, as the page buttons do at either end, so
    // this is asked apart from Shows.
    static bool Interactable(std::string_view path) {
        return FindObject(path)->GetComponent<engine::Button>()->Interactable();
    }

    engine::Ref<UnlockPanel3D> unlock;
    engine::Ref<WeaponUnlockInfo3D> info;
};

TEST_F(UnlockCarousel, ABuyPaysWhatThePageShowsAndTheNextPageFollowsTheBalanceLeft) {
    Show({26, 29});
    EXPECT_EQ(player.weapons(26), kestrix::data::InStock);
    EXPECT_EQ(player.weapons(29), kestrix::data::InStock);
    EXPECT_TRUE(Shows("Info/Left"));
    EXPECT_FALSE(Interactable("Info/Left")) << "the first page";
    EXPECT_TRUE(Interactable("Info/Right"));
    ASSERT_TRUE(Shows("Buy/Face/Price"));
    EXPECT_EQ(TextOf("Buy/Face/Price/Amount"), "500");

    Press("Card/Buy");
    EXPECT_EQ(player.dollars(), 500);
    EXPECT_EQ(player.weapons(26), kestrix::data::Own);
    ASSERT_TRUE(engine::FindComponent<PurchaseSuccess>());
    // The purchase notice is taken away by hand, so that the next press goes to the card again.
    engine::Destroy(engine::FindComponent<PurchaseSuccess>()->GetObject());
    Step(2);

    // The page change is reported directly, without a press on the arrow. The second page must
    // judge by the 500 dollars left and not by the 1000 held at the opening.
    info->OnPageChanged(1);
    EXPECT_TRUE(Shows("Buy/Face/Later")) << "800 dollars with 500 left";
    EXPECT_FALSE(Interactable("Info/Right")) << "the last page";
    // The same button now carries the way on: it closes the display, charges nothing and leaves
    // the weapon in stock.
    Press("Card/Buy");
    Step(2);
    EXPECT_FALSE(engine::FindComponent<WeaponUnlockInfo3D>()) << "the button closes the display";
    EXPECT_EQ(player.dollars(), 500);
    EXPECT_EQ(player.weapons(29), kestrix::data::InStock);
}

TEST_F(UnlockCarousel, ShowsItsWeaponAcrossHalfItsGlowAtLeastAndWithinIt) {
    Show({26, 29});
    // The models are kept by page, counted from zero, so key 0 is weapon 26.
    ASSERT_TRUE(info->dicWeaponModel.contains(0));
    const engine::Rect glow = support::ScreenRect(*FindObject("Info/Glow"));
    // The weapon turns: its widest look counts.
    engine::Rect widest;
    // Forty looks at intervals of a tenth of a second follow the weapon through four seconds of
    // its turn.
    for (int look = 0; look < 40; ++look) {
        const engine::Rect gun = support::ScreenBounds(*info->dicWeaponModel[0], *engine::Camera::Main());
        if (gun.width > widest.width) widest = gun;
        StepSeconds(0.1f);
    }
    EXPECT_GE(widest.width, glow.width / 2) << "the gun is " << widest.width << " wide";
    EXPECT_TRUE(support::Within(widest, glow));
    // Its card stands clear of the result's ways on, which show again beside it.
    const engine::Rect card = support::ScreenRect(*FindObject("Info/Card"));
    for (const char* way : {"Won/Buttons/Home", "Won/Buttons/Next", "Won/Buttons/Replay"}) {
        EXPECT_FALSE(support::Overlap(card, support::ScreenRect(*FindObject(way)))) << way;
    }
}

TEST_F(UnlockCarousel, ABalanceEqualToThePriceShowsTheWayOnAndOneWeaponHasNoPageButtons) {
    // The price is offered only to a balance above it: 1000 against 500 shows it, 500 against 500
    // does not.
    player.SetDollars(500);
    Show({26});
    EXPECT_TRUE(Shows("Buy/Face/Later"));
    EXPECT_FALSE(Shows("Info/Left"));
    EXPECT_FALSE(Shows("Info/Right"));
    EXPECT_FALSE(Shows("Card/Dots"));
}

TEST_F(UnlockCarousel, AWeaponWithoutAModelLeavesAGapAndTheOthersKeepTheirPages) {
    Show({26, 40, 29});
    EXPECT_TRUE(info->dicWeaponModel.contains(0));
    // Weapon 40 has no model, so page 1 has no entry, and the weapon after it stays under key 2
    // and is not moved up.
    EXPECT_FALSE(info->dicWeaponModel.contains(1));
    ASSERT_TRUE(info->dicWeaponModel.contains(2));
    // The place follows from the page number as well; moved up to close the gap, the model would
    // stand nearer to the first.
    EXPECT_EQ(info->dicWeaponModel[2]->GetTransform()->LocalPosition().x, 1.0f);
}

TEST_F(UnlockCarousel, ALevelsCurrencyCountsAsTakenOnlyOnceItIsPaid) {
    // The fixture's own panel goes first, so that the one spawned below is the only one, and the
    // player is created for level 101 before that panel appears.
    engine::Destroy(FindObject("WinOrFai_lPanel"));
    Step(2);
    PlayerProxy::Instance().create(1, 100, 100, 100, 101, Hand::RightHand, GameMode::Play, GameType::TargetPractice);
    const auto panel = Spawn("UnPack/WinOrFai_lPanel");
    Step(2);
    panel->GetComponent<WinOrLosePanel>()->showWinOrLose({.winLose = WinOrLose::Win, .phase = ShootPhase::Gold},
                                                         nullptr);
    ASSERT_TRUE(StepUntil([] { return Shows("Unlock/Settle/Panel/Collect"); }));
    // The offer alone changes neither the balance nor the count of rewards taken. Both wait for
    // the press on Collect, which adds 20 dollars and marks the reward as taken.
    EXPECT_EQ(player.GetLevelRewardGainCount(101), 0) << "left now, the level would pay it again";
    EXPECT_EQ(player.dollars(), 1000);

    Press("Unlock/Settle/Panel/Collect");
    Step(2);
    EXPECT_EQ(player.dollars(), 1020);
    EXPECT_EQ(player.GetLevelRewardGainCount(101), 1);
    EXPECT_FALSE(engine::FindComponent<UnlockPanel3D>()) << "the count-up goes with its display";
}

}  // namespace
