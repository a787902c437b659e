/*
 * Checks what happens after a practice level ends: first the plain rules for offers, coins, keys
 * and boxes, then the screens that apply them. The fixture puts one level row into the data
 * service, and the tests read their expected payments from its star coins. Tests of the full menus
 * store a finished result in PlayerProxy and then load the scene, which picks that result up. The
 * other screen tests spawn a single panel, feed it directly and step time until its animation has
 * run. Wallet, winnings and menu flags live in static or singleton objects, so tests set them or
 * note their value before acting.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/save_manager.h"
#include "data/records/Levels.pb.h"
#include "data/ui_manager.h"
#include "engine/platform/preferences.h"
#include "framework/facade/app_facade.h"
#include "framework/global.h"
#include "target_practice/hud/battle_result_panel.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/crown_settlement_panel.h"
#include "target_practice/hud/game_win_settle.h"
#include "target_practice/hud/practice_result_rules.h"
#include "target_practice/menus/enter_view_panel.h"
#include "target_practice/menus/game_view.h"
#include "ui/hud/hud_test.h"
#include "ui/widgets/count_up.h"

namespace {

using kestrix::data::Level;
using kestrix::data::Riflt;
using kestrix::data::Shotgun;

// Each refused row breaks a condition that a neighbouring row meets. At level 15 a draw of 9 is
// accepted when maxLevel is also 15, while at level 17 the draw decides: 2.5 passes and 2.6 does
// not. Levels 14, 26 and 30 are refused even with a draw of 1, and the sixth showing of the day is
// the last, since shownToday may be 5 but not 6.
TEST(Parachute, IsOfferedOnlyWhereItsRulesAllow) {
    const struct {
        ParachuteOffer offer;
        bool offered;
    } cases[] = {
        {{.level = 15, .rewardedAdReady = true, .maxLevel = 15, .draw = 9}, true},
        {{.level = 15, .rewardedAdReady = true, .maxLevel = 14, .draw = 9}, false},
        {{.level = 17, .rewardedAdReady = true, .draw = 2.5f}, true},
        {{.level = 17, .rewardedAdReady = true, .draw = 2.6f}, false},
        {{.level = 26, .rewardedAdReady = true, .draw = 1}, false},
        {{.level = 30, .rewardedAdReady = true, .draw = 1}, false},
        {{.level = 14, .rewardedAdReady = true, .maxLevel = 14, .draw = 1}, false},
        {{.level = 17, .rewardPosition = true, .rewardedAdReady = true, .draw = 1}, false},
        {{.level = 17, .rewardedAdReady = false, .draw = 1}, false},
        {{.level = 17, .rewardedAdReady = true, .shownToday = 5, .draw = 1}, true},
        {{.level = 17, .rewardedAdReady = true, .shownToday = 6, .draw = 1}, false},
    };
    for (const auto& [offer, offered] : cases) EXPECT_EQ(OffersParachute(offer), offered) << offer.level;
}

// Star coins add up: silver pays 10 + 20 = 30 and gold 10 + 20 + 40 = 70. A phase that is not one
// of these three medals pays 0, Crown included.
TEST(SettlementRules, PayTheStarsOfTheMedalAndRoundCountsHalfToEven) {
    EXPECT_EQ(SettleCoins(ShootPhase::Copper, 10, 20, 40), 10);
    EXPECT_EQ(SettleCoins(ShootPhase::Silver, 10, 20, 40), 30);
    EXPECT_EQ(SettleCoins(ShootPhase::Gold, 10, 20, 40), 70);
    for (const ShootPhase none : {ShootPhase::None, ShootPhase::Fail, ShootPhase::Crown}) {
        EXPECT_EQ(SettleCoins(none, 10, 20, 40), 0);
    }
    // Only exact halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.6 rounds
    // up as usual.
    const std::pair<float, int> rounding[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}};
    for (const auto& [value, shown] : rounding) EXPECT_EQ(RoundHalfEven(value), shown) << value;
    // Places run from 1 to 10, not 0 to 9, so level 20 is place 10 of its decade and level 21
    // starts again at 1.
    const std::pair<int, int> places[] = {{20, 10}, {21, 1}, {1, 1}, {10, 10}, {15, 5}};
    for (const auto& [level, place] : places) EXPECT_EQ(DecadePosition(level), place) << level;
}

// A place counts as first reached when it is the highest one and lies beyond rewardMark. With mark
// 11 and highest 13, playing 13 opens a box; with the mark already at 13 it does not, and playing
// 10 while the highest is 13 does not either. A key also needs keyDropped.
TEST(ResultBarRules, GrantKeysAndBoxesAtTheirPlacesOnlyWhenFirstReached) {
    using ResultBar::Standing;
    const struct {
        Standing standing;
        bool key, box;
    } cases[] = {
        // A key place beyond the first decade, first reached, with or without the key dropped.
        {{.rewardMark = 10, .maxLevel = 11, .placePlayed = 11, .keyDropped = true}, true, false},
        {{.rewardMark = 10, .maxLevel = 11, .placePlayed = 11, .keyDropped = false}, false, false},
        {{.rewardMark = 0, .maxLevel = 4, .placePlayed = 4, .keyDropped = true}, false, false},
        // A replay grants a dropped key wherever it is.
        {{.rewardMark = 11, .maxLevel = 11, .placePlayed = 11, .keyDropped = true}, true, false},
        {{.rewardMark = 14, .maxLevel = 15, .placePlayed = 12, .keyDropped = true}, true, false},
        // Boxes: 5 and 10 in the first decade, then 3, 8 and 10 of each.
        {{.rewardMark = 0, .maxLevel = 5, .placePlayed = 5}, false, true},
        {{.rewardMark = 0, .maxLevel = 3, .placePlayed = 3}, false, false},
        {{.rewardMark = 5, .maxLevel = 8, .placePlayed = 8}, false, false},
        {{.rewardMark = 0, .maxLevel = 10, .placePlayed = 10}, false, true},
        {{.rewardMark = 11, .maxLevel = 13, .placePlayed = 13}, false, true},
        {{.rewardMark = 11, .maxLevel = 15, .placePlayed = 15}, false, false},
        {{.rewardMark = 13, .maxLevel = 13, .placePlayed = 13}, false, false},
        {{.rewardMark = 0, .maxLevel = 13, .placePlayed = 10}, false, false},
    };
    for (const auto& [standing, key, box] : cases) {
        SCOPED_TRACE(fmt::format("mark {}, highest {}, played {}", standing.rewardMark, standing.maxLevel,
                                 standing.placePlayed));
        EXPECT_EQ(ResultBar::GrantsKey(standing), key);
        EXPECT_EQ(ResultBar::OpensBox(standing), box);
    }
}

TEST(SettlementRules, LetTheContinueCallbackRunOnce) {
    int runs = 0;
    // The wrapper has to remember across calls that it has run, which is what protects a result
    // screen from going on twice when a button and a timer both fire.
    const auto once = OnlyOnce([&] { ++runs; });
    once();
    once();
    EXPECT_EQ(runs, 1);
}

/// A practice level's result, left for the menus of the launch option.
class PracticeResults : public HudTest {
protected:
    /// The first practice level, first on the map.
    static constexpr int kLevel = 101;

    // The base set-up runs first, then a new row is stored for every test. The crown test edits
    // that row in place, so sharing one row would carry its changes into other tests. The star
    // coins 10, 20 and 40 are behind the 30 and 70 expected further down.
    void SetUp() override {
        HudTest::SetUp();
        auto row = std::make_shared<Level>();
        row->set_id(kLevel);
        row->set_realid(1);
        row->set_gametype(kestrix::data::Common);
        row->set_coinsstar1(10);
        row->set_coinsstar2(20);
        row->set_coinsstar3(40);
        row->set_fittedweapon(Riflt);
        kestrix::DataService::Instance().levels().Set(kLevel, row);
    }

    // Stores the finished round where the menus look for it, so call it before OpenMenus. The
    // score of 42 is the figure the defeat screen is expected to show.
    static void Finish(ShootPhase phase, WinOrLose outcome, bool dropKey = false) {
        PlayerProxy& proxy = PlayerProxy::Instance();
        proxy.create(1, 100, 100, 100, kLevel, Hand::RightHand, GameMode::Play, GameType::TargetPractice);
        proxy.SetShootParam({.score = 42, .winLose = outcome, .phase = phase, .targetId = 5012, .dropKey = dropKey});
    }
    // Waits for the result panel to exist, then three more seconds before tests read it.
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test.
    void OpenMenus() {
        Global::practiceMenus = true;
        UIManager::isOpenBackPack = true;
        SaveManager::Instance().playerConfig.maxLevel = 3;
        LoadScene("Game");
        ASSERT_TRUE(StepUntil([] { return bool(engine::FindComponent<BattleResultPanel>()); }));
        StepSeconds(3);
    }
    // The flag is static and would otherwise stay set for later tests in the same process.
    void TearDown() override { Global::practiceMenus = false; }
};

TEST_F(PracticeResults, AWinKeepsTheKeyThatDroppedAndLeadsToTheNextLevelsEntry) {
    Finish(ShootPhase::Gold, WinOrLose::Win, true);
    // Read before the menus open, because opening them handles the dropped key. The key is then
    // recorded for the level, while the total stays the same.
    const int keys = Player::instance().Keys();
    OpenMenus();
    EXPECT_TRUE(Shows("BattleResultPanel/Won"));
    EXPECT_FALSE(Shows("BattleResultPanel/Lost"));
    EXPECT_TRUE(Player::instance().IsGetKey(kLevel));
    EXPECT_EQ(Player::instance().Keys(), keys) << "the first decade's bar grants no keys";

    Press("Won/Buttons/Next");
    EXPECT_FALSE(engine::FindComponent<BattleResultPanel>());
    EXPECT_TRUE(StepUntil([] { return bool(engine::FindComponent<EnterViewPanel>()); }, 4));
    EXPECT_EQ(TextOf("LeveLEnterInfo/Panel/Level/Number"), "2");
    EXPECT_EQ(Global::currLevel, kLevel + 1);
}

// The round is finished with a dropped key on purpose, to show that failing discards it. Stamina
// is emptied only after the menus are open, just before Retry, and the entry panel must still
// appear for level 1 rather than 2.
TEST_F(PracticeResults, ADefeatWithoutStaminaOffersTheSameLevelAgain) {
    Finish(ShootPhase::Fail, WinOrLose::Lose, true);
    OpenMenus();
    EXPECT_TRUE(Shows("BattleResultPanel/Lost"));
    EXPECT_EQ(TextOf("Lost/Panel/Score/Figure"), "42");
    EXPECT_FALSE(Player::instance().IsGetKey(kLevel)) << "a failed level keeps no key";

    PhysicalContrl::physicalVaule = 0;
    Press("Lost/Buttons/Retry");
    EXPECT_TRUE(StepUntil([] { return bool(engine::FindComponent<EnterViewPanel>()); }, 4));
    EXPECT_EQ(TextOf("LeveLEnterInfo/Panel/Level/Number"), "1");
}

// Starting from 5 shows that the payment is added and does not replace the winnings: silver is
// worth 10 + 20 = 30, so 35 is expected. The label shows only the 30 that was earned.
TEST_F(PracticeResults, TheWinSettlementCountsTheStarsCoinsIntoTheWinningsOnceAndGoesOnOnce) {
    UIManager::SetTempCoins(5);
    PlayerProxy::Instance().create(1, 100, 100, 100, kLevel, Hand::RightHand, GameMode::Play, GameType::TargetPractice);
    const auto panel = Spawn("UnPack/SettlePanelOfWinNew")->GetComponent<GameWinSettle>();
    int continued = 0;
    panel->SettleAniPlay({.score = 77, .winLose = WinOrLose::Win, .phase = ShootPhase::Silver}, [&] { ++continued; });
    StepSeconds(4);
    EXPECT_EQ(UIManager::TempCoins(), 5 + 30);
    EXPECT_EQ(TextOf("SettlePanelOfWinNew/Panel/Coins/Amount"), "30");
    EXPECT_EQ(TextOf("Panel/Score/Figure"), "77");
    EXPECT_TRUE(Shows("Stars/Silver"));
    EXPECT_FALSE(Shows("Stars/Gold"));
    Press("SettlePanelOfWinNew/Panel/Continue");
    EXPECT_EQ(continued, 1) << "without an interstitial it went on by itself, and the button adds nothing";
}

TEST_F(PracticeResults, TheWinSettlementHoldsItsCountedCoinsLongEnoughToBeRead) {
    PlayerProxy::Instance().create(1, 100, 100, 100, kLevel, Hand::RightHand, GameMode::Play, GameType::TargetPractice);
    const auto panel = Spawn("UnPack/SettlePanelOfWinNew")->GetComponent<GameWinSettle>();
    bool continued = false;
    panel->SettleAniPlay({.score = 90, .winLose = WinOrLose::Win, .phase = ShootPhase::Gold},
                         [&] { continued = true; });
    float counted = -1, seconds = 0;
    // Samples the label every 0.1 s of stepped time and notes the first moment it reads 70, the
    // full gold sum. The value -1 in counted means not seen yet, and the limit of 20 s ends the
    // loop if the callback never comes.
    for (; !continued && seconds < 20; seconds += 0.1f) {
        if (counted < 0 && TextOf("SettlePanelOfWinNew/Panel/Coins/Amount") == "70") counted = seconds;
        StepSeconds(0.1f);
    }
    ASSERT_TRUE(continued);
    ASSERT_GE(counted, 0) << "the coins were counted up";
    EXPECT_GE(seconds - counted, 2) << "the counted coins stood for " << seconds - counted << " s";
}

// The winnings are set to zero first so that any payment would show. The callback must still come
// without a press, or a lost level would stop here.
TEST_F(PracticeResults, ALostLevelsSettlementPaysNothing) {
    UIManager::SetTempCoins(0);
    const auto panel = Spawn("UnPack/SettlePanelOfWinNew")->GetComponent<GameWinSettle>();
    int continued = 0;
    panel->SettleAniPlay({.winLose = WinOrLose::Lose, .phase = ShootPhase::Fail}, [&] { ++continued; });
    StepSeconds(3);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(UIManager::TempCoins(), 0);
}

// Three stars pay 10 + 20 + 40 = 70 dollars. The balance is noted beforehand, so a second payment
// would show up as 140 more.
TEST_F(PracticeResults, TheCurrencyPanelPaysOnceHoweverOftenItIsPressed) {
    const int dollars = Player::instance().dollars();
    const auto panel = Spawn("UnPack/CountDowSettle")->GetComponent<CountdownSettlement>();
    panel->isWinPanel = true;
    panel->ThreeStarCurrency(kLevel);
    panel->PalyEnterAni();
    StepSeconds(2);
    EXPECT_EQ(TextOf("Panel/Dollars/Amount"), "70");
    panel->ReceiveCurrency();
    // The first call may already have removed the panel, so the Ref is tested before it is used
    // again.
    if (panel) panel->ReceiveCurrency();
    Step(2);
    EXPECT_EQ(Player::instance().dollars(), dollars + 70);
    EXPECT_FALSE(engine::FindComponent<CountdownSettlement>()) << "a result screen's panel goes once paid";
}

// A currency worth 0 is hidden when the other has a value, but with nothing to pay at all the
// dollars stay visible as "0", so the panel is not blank. The video button needs at least one
// amount above zero; the Collect button is there in every case. The backpack flag changes nothing
// in the pairs 0 and 0 or 50 and 0.
TEST_F(PracticeResults, TheCurrencyPanelShowsWhatItPaysAndOffersTheVideoOnlyForSomething) {
    const struct {
        int dollars, diamonds;
        bool backpack;
        std::string shownDollars, shownDiamonds;
        bool video;
    } cases[] = {
        {0, 0, false, "0", "(hidden)", false}, {0, 0, true, "0", "(hidden)", false},
        {0, 20, true, "(hidden)", "20", true}, {50, 20, true, "50", "20", true},
        {50, 0, true, "50", "(hidden)", true}, {50, 0, false, "50", "(hidden)", true},
    };
    for (const auto& [dollars, diamonds, backpack, shownDollars, shownDiamonds, video] : cases) {
        SCOPED_TRACE(fmt::format("{} dollars, {} diamonds{}", dollars, diamonds, backpack ? " with the backpack" : ""));
        UIManager::isOpenBackPack = backpack;
        const auto panel = Spawn("UnPack/CountDowSettle");
        const auto settle = panel->GetComponent<CountdownSettlement>();
        settle->isWinPanel = true;
        settle->OnSettleRewardCurrency(dollars, diamonds);
        settle->PalyEnterAni();
        StepSeconds(2);
        EXPECT_EQ(TextOf("Panel/Dollars/Amount"), shownDollars);
        EXPECT_EQ(TextOf("Panel/Diamonds/Amount"), shownDiamonds);
        EXPECT_EQ(Shows("CountDowSettle/Panel/Four"), video);
        EXPECT_TRUE(Shows("CountDowSettle/Panel/Collect"));
        // Labels are looked up by path, so the old panel has to be gone before the next case
        // spawns one with the same names.
        engine::Destroy(panel);
        Step();
    }
}

TEST_F(PracticeResults, TheCurrencyPanelSaysInItsOwnNoticeThatAVideoClosedEarlyGaveNothing) {
    const auto panel = Spawn("UnPack/CountDowSettle")->GetComponent<CountdownSettlement>();
    panel->isWinPanel = true;
    panel->ThreeStarCurrency(kLevel);
    panel->PalyEnterAni();
    StepSeconds(2);
    Press("Panel/Four");
    Step(10);
    Press("AdCard/Close");
    StepSeconds(4);
    // The path goes through the panel itself, so a notice shown elsewhere on the screen would not
    // satisfy this check.
    EXPECT_EQ(TextOf("CountDowSettle/TipPurchase/Words"), "PLEASE TRY AGAIN LATER");
}

// The scene starts with the Cn captions active and the En ones inactive, the reverse of what is
// expected. The test therefore passes only if the component switches both captions on both
// buttons.
TEST_F(PracticeResults, TheCurrencyPanelShowsTheCaptionsOfItsLanguageEdition) {
    SpawnYaml(R"(
extends: UnPack/CountDowSettle
components:
  CountdownSettlement: {cn_Get: Panel/Collect/Cn, en_Get: Panel/Collect/En, cn_GetDouble: Panel/Four/Cn, en_GetDouble: Panel/Four/En}
children:
  Panel: {children: {Collect: {children: {Cn: {}, En: {active: false}}}, Four: {children: {Cn: {}, En: {active: false}}}}}
)");
    for (const char* button : {"Collect", "Four"}) {
        EXPECT_TRUE(Shows(std::string("Panel/") + button + "/En")) << button;
        EXPECT_FALSE(Shows(std::string("Panel/") + button + "/Cn")) << button;
    }
}

// The level asks for 3 energy while the widget has five slots, S0 to S4. After Init slot S2 is
// visible and S3 is not, so the row's value decides how many are used.
TEST_F(PracticeResults, CrownEnergyFillsFromTheLastSlotAndStopsWhenFull) {
    auto& row = kestrix::DataService::Instance().levels().At(kLevel);
    row.set_fittedweapon(Shotgun);
    row.set_crownpower(3);
    const auto widget = SpawnYaml(R"(
components:
  CrownAccessInfo: {go_heart_red: Heart/Red, go_heart_gray: Heart/Gray, go_heart: Heart, go_energy: Energy, energyParent: Energy, ani: .}
  ClipPlayer: {}
children:
  Heart: {children: {Red: {}, Gray: {}}}
  Energy: {children: {S0: {}, S1: {}, S2: {}, S3: {}, S4: {}}}
)")
                            ->GetComponent<CrownAccessInfo>();
    EXPECT_EQ(widget->Init(kLevel), Shotgun);
    EXPECT_TRUE(Shows("Energy/S2"));
    EXPECT_FALSE(Shows("Energy/S3"));
    // Five pickups are two more than the level needs; the extra ones must leave the count at 3.
    for (int energy = 0; energy < 5; ++energy) widget->OnGetEnergon();
    EXPECT_EQ(widget->EnergyCount(), 3);
}

}  // namespace
