/*
 * Checks how a finished stage is paid and how the result panel presents it. The reward is worked
 * out first from the stage's rates and the outcome of the fight, then added to the player's coins
 * as the panel opens; the amounts on screen count up afterwards. The rates are written into the
 * shared stage table, and the game mode into the shared player proxy, so both must be set before
 * the panel is shown.
 */
#include "combat/hud/battle_reward.h"
#include "combat/hud/pra_battle_result_panel.h"
#include "data/data_service.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "ui/hud/hud_test.h"
#include "ui/widgets/count_up.h"

namespace {

using namespace kestrix::data;

void SetRates(StageData& stage, StageDisplayType type) {
    stage.set_rewardkill(1.5f);
    stage.set_rewardheadshot(2.5f);
    stage.set_rewardresiduehp(10);
    stage.set_rewardlevel(20.2f);
    stage.set_stagetype(type);
}

// Kills and head shots are fixed at 7 and 3, so with the rates above they are worth 10.5 and 7.5,
// paid as 11 and 8.
PlayerShootParam Result(WinOrLose outcome, int hp, int stage = 1) {
    return {.winLose = outcome, .killEnemeys = 7, .headShot = 3, .residueHp = hp, .stageId = stage};
}

TEST(BattleReward, RoundsEachPartUp) {
    const struct {
        StageDisplayType type;
        WinOrLose outcome;
        int hp;
        std::array<int, 5> pays;
    } cases[] = {
        {CommonStage, WinOrLose::Win, 41, {11, 8, 5, 21, 45}},
        {BossStage, WinOrLose::Win, 100, {11, 8, 10, 21, 50}},
        {CommonStage, WinOrLose::Lose, -30, {11, 8, 0, 0, 19}},
        {UnlimitedFirepower, WinOrLose::Win, 100, {11, 8, 10, 21, 11}},
    };
    for (const auto& [type, outcome, hp, pays] : cases) {
        StageData stage;
        SetRates(stage, type);
        const BattleReward reward = BattleReward::For(stage, Result(outcome, hp));
        EXPECT_EQ((std::array{reward.kills, reward.headShots, reward.hitPoints, reward.stage, reward.total}), pays);
    }
}

TEST(CountUp, GroupsDigitsInThrees) {
    // With a sign in front of six digits, no comma may slip in between the sign and the first
    // digit.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {12345, "12,345"}, {-123456, "-123,456"}, {1000000, "1,000,000"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupDigits(value), text);
}

class ResultPanel : public HudTest {
protected:
    void Open(const PlayerShootParam& result, StageDisplayType type = CommonStage,
              GameType mode = GameType::ActualCombat) {
        SetRates(kestrix::DataService::Instance().stageDatas().At(1), type);
        PlayerProxy::Instance().create(1, 100, 100, 100, 1, Hand::RightHand, GameMode::Play, mode);
        // An earlier panel goes at once, so that lookups by path cannot find its texts instead of
        // the new ones. On the first call there is none yet.
        engine::DestroyNow(panel);
        panel = Spawn("Unpack/Dungeon/BattleResultPanelVertical");
        panel->GetComponent<PraBattleResultPanel>()->showWinOrLose(result);
    }
    static int Coins() { return Player::instance().coins(); }

    engine::Ref<engine::Object> panel;
};

TEST_F(ResultPanel, PaysBeforeItCountsUp) {
    Open(Result(WinOrLose::Win, 0));
    // With no life left the win is worth 11 + 8 + 0 + 21 = 40, and the coins are there while the
    // balance on screen still reads 0.
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(TextOf("Kills/Amount"), "11");
    EXPECT_EQ(TextOf("HeadShots/Amount"), "8");
    EXPECT_EQ(TextOf("Cleared/Amount"), "21");
    EXPECT_EQ(TextOf("BattleResultPanelVertical/Balance/Amount"), "0");

    StepSeconds(2.5f);
    EXPECT_EQ(TextOf("Total/Sum"), "40");
    EXPECT_EQ(TextOf("BattleResultPanelVertical/Balance/Amount"), "40");
    EXPECT_FALSE(Shows("Double")) << "a new player is offered no video";

    Press("WithoutOffer/Continue");
    EXPECT_FALSE(panel);
    // Closing the panel must not pay a second time.
    EXPECT_EQ(Coins(), 40);
}

TEST_F(ResultPanel, DoublesOnceAndOnlyAfterAWin) {
    // The offer is not made to a new player, so its absence after the loss would prove nothing
    // without passed stages.
    PlayerProxy::Instance().SetMaxLevelPractice(8);
    Open(Result(WinOrLose::Lose, 0));
    EXPECT_FALSE(Shows("Double"));

    Open(Result(WinOrLose::Win, 0));
    StepSeconds(2.5f);
    for (int tries = 0; tries < 2; ++tries) {
        Press("Double");
        StepSeconds(kVideoSeconds + 2);
        // The loss paid 11 + 8 = 19 and the win 40, which the video turns into 80. The second try
        // must add nothing.
        EXPECT_EQ(Coins(), 19 + 80);
    }
    EXPECT_EQ(TextOf("Total/Sum"), "80");
    EXPECT_EQ(TextOf("BattleResultPanelVertical/Balance/Amount"), "99");
}

TEST_F(ResultPanel, HasLayoutsForGoldAndUnlimitedStages) {
    Open(Result(WinOrLose::Win, 0), GoldStage);
    EXPECT_EQ(UIManager::TempGolds, 40);

    Open(Result(WinOrLose::Win, 0), UnlimitedFirepower);
    StepSeconds(2.5f);
    // Only the 7 kills count here: 10.5, rounded up to 11.
    EXPECT_EQ(TextOf("Onslaught/Total/Sum"), "11");
    EXPECT_FALSE(Shows("Kills"));
}

TEST_F(ResultPanel, PaysNothingWithoutACombatStage) {
    // One case has a stage id that matches no payable stage, the other a real stage in the wrong
    // mode.
    for (const auto& [stage, mode] : {std::pair{9999, GameType::ActualCombat}, {1, GameType::TargetPractice}}) {
        Open(Result(WinOrLose::Win, 100, stage), CommonStage, mode);
        StepSeconds(2.5f);
        EXPECT_EQ(TextOf("Kills/Amount"), "0");
        EXPECT_EQ(TextOf("Total/Sum"), "0");
        EXPECT_EQ(Coins(), 0);
    }
}

}  // namespace
