#include <gtest/gtest.h>

#include "data/install/un_zip_class.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "engine/platform/paths.h"
#include "engine/platform/preferences.h"
#include "support/game/game_test.h"
#include "target_practice/battle/reward_random_info.h"

namespace {

/// The game's tables and a new player.
class BattleRules : public support::GameTest {
protected:
    BattleRules() {
        EXPECT_TRUE(UnZipClass::UnZip(engine::Paths::Package() + "/ReadWritePath.zip", dataFolder.Path()));
        SaveManager::Instance().Init();
        Player::instance().InItData();
    }
};

TEST_F(BattleRules, TheLotteryKeepsItsCountAndEachLevelsPrize) {
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 1);
    EXPECT_EQ(engine::Preferences::GetInt("LotteryNumber"), 1);
    RewardRandomInfo::SetRandomCount(9);
    EXPECT_EQ(RewardRandomInfo::RandomCount(), 5);

    RewardRandomInfo::SetRewardID(LotteryResults::RewardNone, 12, 99);
    RewardRandomInfo::SetRewardID(LotteryResults::RewardNone, 13, 100);
    EXPECT_EQ(engine::Preferences::GetString("12REWARD"), "99");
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
