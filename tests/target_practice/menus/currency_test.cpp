/*
 * Follows dollars from a reward to the player's balance and to the figures on screen. The balance
 * lives in the Player singleton, and a reward waiting to be shown lives in UIManager, so the tests
 * set both up before they call a widget. The reward animation credits the balance first and
 * catches up on screen later, whereas the gift payout counts its amount up first and pays when
 * Collect is pressed. The waits in between let the animations run to the point that is checked.
 */
#include "data/data_service.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "framework/sound/sound_manager.h"
#include "support/game/layout.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/ui_settle.h"
#include "ui/menus/menu_test.h"
#include "ui/widgets/currency_ani_ctrl.h"

namespace {

// The least that can be passed to PlayCurrencyAni: a component that is also a currency source,
// whose startPos the test sets.
struct FakeCell : engine::Component, CurrencySource {};

using Dollars = MenuTest;

TEST_F(Dollars, AreCreditedAtOnceAndCountedUpAfterTheirFlight) {
    const auto screen = SpawnYaml(R"(
extends: Kit/Screen
components:
  CurrencyAniCtrl: {mCoins: [Note1, Note2], mDiamonds: [Gem], mTransCoin: Counter, mTransDiamond: Counter, go: Popup,
                    parent: ., trans_Coin: Money, trans_Diamond: Gems, ani: Popup, aniRoot: Counter, coinsTxt: Counter,
                    coinGain: Money/Amount, diamondGain: Gems/Amount}
children:
  Note1: {}
  Note2: {}
  Gem: {}
  Counter: {extends: Kit/Figure, components: {ClipPlayer: {clips: [{name: CurrencyMoneyAni, length: 0.1}]}}}
  Popup:
    active: false
    components: {ClipPlayer: {clips: [{name: CurrencyPopupAni, length: 1}, {name: CurrencyPopupMoneyAni, length: 1}]}}
    children: {Money: {active: false, children: {Amount: {extends: Kit/Figure}}}, Gems: {active: false, children: {Amount: {extends: Kit/Figure}}}})");
    const auto cell = screen->AddComponent<FakeCell>();
    cell->startPos = screen->GetTransform();
    // 149,880 + 120 makes exactly 150,000, which the counter shortens to "150K".
    Player::instance().SetDollars(149'880);
    UIManager::SetTempCoins(120);

    screen->GetComponent<CurrencyAniCtrl>()->PlayCurrencyAni(cell);
    // No frame has run since the call, so the credit does not depend on the animation finishing.
    // The waiting amount is gone too and cannot be credited a second time.
    EXPECT_EQ(Player::instance().dollars(), 150'000);
    EXPECT_FALSE(UIManager::HasTempCurrency());

    StepSeconds(0.5f);
    EXPECT_TRUE(engine::FindObject("Popup")->GetComponent<engine::ClipPlayer>()->IsPlaying("CurrencyPopupMoneyAni"));
    EXPECT_TRUE(Shows("Money") && !Shows("Gems"));
    EXPECT_EQ(TextOf("Money/Amount"), "+120") << "the pop-up says what it brings";
    StepSeconds(2);
    // The notes are hidden after their flight. The gem stays as it was, because this reward
    // brought no diamonds.
    EXPECT_TRUE(!Shows("Note1") && !Shows("Note2") && Shows("Gem"));
    EXPECT_EQ(TextOf("Counter"), "150K");
    EXPECT_FALSE(Shows("Popup")) << "the pop-up goes once its icons have flown";
}

TEST_F(Dollars, TheHeaderMarksAWeaponInStockThatCostsThemAllOrMore) {
    auto& weapon = kestrix::DataService::Instance().weapons().At(40);
    weapon.set_price(5000);
    Player::instance().SetWeaponsEntry(40, kestrix::data::InStock);
    UIManager::isOpenBackPack = true;
    const auto root = Spawn("UnPack/GameRootNew");
    const auto header = root->GetComponentInChildren<GameBGView>();
    // The header is that of the practice menus.
    root->GetTransform()->Find("Practice")->GetObject()->SetActive(true);

    // At 5000 dollars the weapon's price takes all the player has and the tip shows; at 5001 one
    // dollar would be left and it does not.
    for (const int dollars : {5000, 5001}) {
        Player::instance().SetDollars(dollars);
        header->Refresh();
        EXPECT_EQ(TextOf("Dollars/Amount"), std::to_string(dollars));
        EXPECT_EQ(Shows("Dollars/Tip"), dollars == 5000);
    }
}

TEST_F(Dollars, AGiftsPayoutCountsThemUpAndItsCollectClicksAndPaysThem) {
    Player::instance().SetDollars(1000);
    SpawnYaml("{extends: Kit/Screen, children: {Payout: {extends: UnPack/GiftPayout}}}");
    const auto payout = engine::FindObject("Payout");
    const auto settle = payout->GetComponent<UISettle>();
    settle->OnSettleRewardCurrency(120, 0);
    // PalyEnterAni returns a time in seconds, and the extra 1.5 leave room for the amount to count
    // up to its end.
    StepSeconds(settle->PalyEnterAni() + 1.5f);
    EXPECT_EQ(TextOf("Panel/Dollars/Amount"), "120");

    Press("Panel/Collect");
    Step(2);
    EXPECT_TRUE(QV::Sound::SoundManager::Instance().IsPlaying("UI_BUTTON"));
    // 1000 + 120: the payout is added once, although the amount was already counted up on screen
    // before.
    EXPECT_EQ(Player::instance().dollars(), 1120);
    // The reference turns false once its object is destroyed, so this checks that the payout has
    // closed itself.
    EXPECT_FALSE(payout);
}

TEST_F(Dollars, AGiftsPayoutShowsItsAmountsClearOfItsBox) {
    const struct {
        int dollars, diamonds;
        bool backpack;
    } cases[] = {{1000, 20, false}, {1000, 0, false}, {0, 20, false}, {1000, 0, true}};
    for (const auto& [dollars, diamonds, backpack] : cases) {
        SCOPED_TRACE(testing::Message() << dollars << " dollars, " << diamonds << " diamonds, backpack " << backpack);
        // Set before the payout is spawned, so that the whole of it is built and filled under this
        // flag.
        UIManager::isOpenBackPack = backpack;
        const auto screen = SpawnYaml("{extends: Kit/Screen, children: {Payout: {extends: UnPack/GiftPayout}}}");
        const auto settle = engine::FindObject("Payout")->GetComponent<UISettle>();
        settle->OnSettleRewardCurrency(dollars, diamonds);
        StepSeconds(settle->PalyEnterAni() + 1.5f);
        // Measured after the entrance has played, since the rectangles could still be moving
        // before that.
        const engine::Rect box = support::ScreenRect(*engine::FindObject("Payout/Panel/Box"));
        for (const char* row : {"Payout/Panel/Dollars", "Payout/Panel/Diamonds", "Payout/Panel/Collect"}) {
            // A payout without dollars or diamonds need not show that row, and a hidden row has no
            // place to compare.
            if (!Shows(row)) continue;
            EXPECT_FALSE(support::Overlap(box, support::ScreenRect(*engine::FindObject(row)))) << row;
        }
        // Removed at once, so that the next case's search for "Payout" cannot find this one.
        engine::DestroyNow(screen);
    }
}

}  // namespace
