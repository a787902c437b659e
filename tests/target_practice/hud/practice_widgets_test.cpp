/*
 * Drives the practice HUD's score bar, shot result and arrow row, then reads back what they
 * changed in the scene. The bar's arithmetic is checked as a plain function; the other tests spawn
 * a widget from YAML or a prefab, call it and look its parts up by name. In the YAML, a
 * component's fields refer to the children by name, so the two must change together. FindObject
 * does not find a part that is switched off, which is how hidden and shown are told apart.
 */
#include "data/records/Weapons.pb.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/battle/player_info.h"
#include "support/game/game_test.h"
#include "target_practice/hud/arrow_count_info.h"
#include "target_practice/hud/score_info.h"
#include "target_practice/hud/ui_shoot_result.h"

namespace {

using engine::FindObject;
using PracticeWidgets = support::GameTest;

// Between two medal scores the bar moves in a straight line. With copper 10, silver 30 and gold
// 90, a score of 20 is halfway from copper to silver: 1/3 + 1/6 = 0.5. The last two cases have
// thirds of zero width and must still give a full bar, not a division by zero.
TEST(ScoreBar, GivesEachMedalAThird) {
    const struct {
        float copper, silver, gold, score, position;
    } cases[] = {{10, 30, 90, 5, 1 / 6.0f}, {10, 30, 90, 10, 1 / 3.0f}, {10, 30, 90, 20, 0.5f},
                 {10, 30, 90, 90, 1},       {10, 30, 30, 30, 1},        {0, 0, 0, 0, 1}};
    for (const auto& [copper, silver, gold, score, position] : cases) {
        EXPECT_FLOAT_EQ(ScoreInfo::BarPosition(gold, silver, copper, score), position) << score;
    }
}

TEST_F(PracticeWidgets, TheScoreBarRisesToItsLatestScoreAndLightsMedals) {
    const auto bar = SpawnYaml(R"(
extends: Kit/Screen
components:
  ScoreInfo: {curScore: Score, highScore: Top, bottomTopScore: Top, copper: Copper, silver: Silver, gold: Gold, mSlider: Bar}
children:
  Score: {extends: Kit/Figure}
  Top: {extends: Kit/Figure}
  Bar: {extends: Kit/Slider}
  Copper: {children: {Lit: {active: false}}}
  Silver: {children: {Lit: {active: false}}}
  Gold: {children: {Lit: {active: false}}}
)")
                         ->GetComponent<ScoreInfo>();
    bar->Init(100, 10, 30, 90, 1, false);

    PlayerInfo player;
    // The second score comes three steps after the first, and the bar must settle on that one: 30
    // is the silver score, so two full thirds.
    for (const int score : {20, 30}) {
        player.curScore = score;
        bar->showCurrentScore(player, false);
        Step(3);
    }
    Step(60);
    EXPECT_NEAR(FindObject("Bar")->GetComponent<engine::Slider>()->GetValue(), 2 / 3.0f, 0.03f);
    EXPECT_TRUE(FindObject("Silver/Lit"));
    EXPECT_FALSE(FindObject("Gold/Lit"));
}

TEST_F(PracticeWidgets, TheShotResultPicksItsGroupBadgeAndClip) {
    const auto result = SpawnYaml(R"(
extends: Kit/Screen
components:
  UIShootResult:
    {animCtrl: ., common: Plain, txt_Result_Common: Score, txt_Miss_Result: Miss, combo: Combo, comboCount: Count,
     comboScore: Sum, achievement: Badge, achievementNew: Badge, great: Icons/Check, Wonderful: Icons/Star, perfect: Icons/Gift}
  ClipPlayer:
    clips: [{name: ShootResult_Show, length: 1}, {name: ShootResult_Show_New, length: 2}, {name: ShootResult_achievement, length: 3}]
children:
  Badge: {extends: Kit/Icon}
  Plain: {children: {Score: {extends: Kit/Figure}, Miss: {extends: Kit/Figure}}}
  Combo: {children: {Count: {extends: Kit/Figure}, Sum: {extends: Kit/Figure}}}
)")
                            ->GetComponent<UIShootResult>();
    using kestrix::data::Riflt;
    using kestrix::data::Shotgun;

    // The clips last 1, 2 and 3 seconds, so the returned number tells which one was picked; 0
    // matches none of them.
    EXPECT_EQ(result->ShowRingNum(-1, 0, false, Riflt), 0);
    EXPECT_EQ(result->ShowRingNum(27, 3, true, Riflt), 3);
    EXPECT_EQ(FindObject("Count")->GetComponent<engine::Text>()->GetText(), "x 3");
    EXPECT_EQ(FindObject("Badge")->GetComponent<engine::Image>()->GetSprite(),
              engine::Resources::Load<engine::Sprite>("Icons/Star"));
    EXPECT_FALSE(FindObject("Plain"));

    EXPECT_EQ(result->showMiss(), 1);
    // Coming after a miss, this hit must also switch the score text back on and the miss text off.
    // The same 27 and combo of 3 as above now give 2 and no combo group, because the weapon is a
    // shotgun.
    EXPECT_EQ(result->ShowRingNum(27, 3, true, Shotgun), 2);
    EXPECT_FALSE(FindObject("Combo"));
    EXPECT_TRUE(FindObject("Score")->GetComponent<engine::Text>()->Enabled());
    EXPECT_FALSE(FindObject("Miss")->GetComponent<engine::Text>()->Enabled());
}

TEST_F(PracticeWidgets, TheArrowRowShowsTheSpentArrowsOfItsTotal) {
    const auto row = Spawn("Hud/Practice/ArrowCount")->GetComponent<ArrowCountInfo>();
    ASSERT_EQ(row->MaxArrowCount(), 5);
    const auto used = engine::Resources::Load<engine::Sprite>("Hud/Practice/ArrowSpent");
    const auto spent = [&used] {
        std::string marks;
        for (int i = 1; i <= 5; ++i) {
            const auto icon = FindObject("Arrow" + std::to_string(i))->GetComponent<engine::Image>();
            marks += !icon->Enabled() ? '-' : icon->GetSprite() == used ? 'x' : 'o';
        }
        return marks;
    };
    // Init counts the arrow in hand as ready; showCurrentArrow counts it spent.
    const struct {
        // Spent arrows fill the row from its end. Init(3, 5) leaves 5 - 3 + 1 = 3 ready, while
        // showCurrentArrow(2) leaves 5 - 2 = 3. The shown number is held between 1 and the total:
        // 0 still marks one arrow, and 9 of 4 marks four. Icons beyond the total are hidden.
        int total, init, shown;
        std::string_view afterInit, afterShow;
    } cases[] = {{3, 1, 1, "ooo--", "oox--"},
                 {5, 3, 2, "oooxx", "oooxx"},
                 {5, 1, 0, "ooooo", "oooox"},
                 {4, 1, 9, "oooo-", "xxxx-"},
                 {0, 0, 1, "-----", "-----"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        row->Init(c.init, c.total);
        EXPECT_EQ(spent(), c.afterInit);
        row->showCurrentArrow(c.shown);
        EXPECT_EQ(spent(), c.afterShow);
    }
}

}  // namespace
