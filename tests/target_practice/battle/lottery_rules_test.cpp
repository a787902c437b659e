/*
 * Checks what the lottery keeps in the preferences, its count and a prize for each level, and that
 * the chances on the rifle wheels add up.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "support/game/new_player_test.h"
#include "target_practice/battle/reward_random_info.h"

namespace {

using BattleRules = support::NewPlayerTest;

TEST_F(BattleRules, TheLotteryKeepsItsCountAndEachLevelsPrize) {
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 1);
    EXPECT_EQ(engine::Preferences::GetInt("LotteryNumber"), 1);
    // The count has a ceiling: 9 is stored, 5 comes back.
    RewardRandomInfo::SetRandomCount(9);
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 5);

    RewardRandomInfo::SetRewardID(LotteryResults::RewardNone, 12, 99);
    RewardRandomInfo::SetRewardID(LotteryResults::RewardNone, 13, 100);
    EXPECT_EQ(engine::Preferences::GetString("12REWARD"), "99");
    // The kind follows from the prize's number, not from the RewardNone passed in: 99 is still a
    // weapon, 100 already a multiplier.
    EXPECT_EQ(RewardRandomInfo::CheckReward(12), LotteryResults::RewardWeapon);
    RewardRandomInfo::Reset(12);
    EXPECT_EQ(RewardRandomInfo::CheckReward(12), LotteryResults::RewardNone);
    EXPECT_EQ(RewardRandomInfo::CheckReward(13), LotteryResults::RewardBuff);

    for (const auto& [lottery, wheel] : RewardRandomInfo::RandomInfoRifle()) {
        float sum = 0;
        for (const auto& [type, row] : wheel.rewardInfoDic) sum += row.probability;
        EXPECT_FLOAT_EQ(sum, 1) << lottery;
    }
}

}  // namespace
