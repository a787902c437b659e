/*
 * Holds the prize tables of the lottery and stores how often it has been played and what each
 * level has won. The two weapon tables are built once from shared probabilities. A level's prize
 * is a single number under the level's key, and its kind is worked out from that number whenever
 * it is asked for. The profile or the preferences hold it, depending on `keepsPracticeWeapons`.
 */
#include "target_practice/battle/reward_random_info.h"

#include <algorithm>
#include <string>

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace {

constexpr std::string_view kLotteryNumberKey = "LotteryNumber";
constexpr int kFirstBuffId = 100;
constexpr int kLowBuff = 100;
constexpr int kHighBuff = 200;

/// For each lottery, in the order of `drawTheOrder`.
constexpr float kProbabilities[RewardRandomInfo::maxCount][RewardRandomInfo::drawTheOrder.size()] = {
    {1, 0, 0, 0, 0},
    {0.2f, 0.63f, 0, 0.02f, 0.15f},
    {0.43f, 0.4f, 0, 0.02f, 0.15f},
    {0.38f, 0.4f, 0, 0.02f, 0.2f},
    {0.37f, 0.36f, 0, 0.02f, 0.25f},
};

// The prize lists must stand in the order of `drawTheOrder`, because one row index picks the type,
// the prizes and the probability. Lottery 2 for the rifle gets weapons 30, 32 and 34 at 0.2,
// weapon 33 at 0.63, buff 200 at 0.02 and buff 100 at 0.15. The low weapons have no prizes and a
// probability of 0.
RewardRandomInfo::Table MakeTable(const std::vector<int>& firstHighWeapons, const std::vector<int>& highWeapons,
                                  const std::vector<int>& middleWeapons) {
    RewardRandomInfo::Table table;
    for (int lottery = 1; lottery <= RewardRandomInfo::maxCount; ++lottery) {
        const std::vector<int> prizes[] = {
            lottery == 1 ? firstHighWeapons : highWeapons, middleWeapons, {}, {kHighBuff}, {kLowBuff}};
        for (std::size_t row = 0; row < std::size(prizes); ++row) {
            const RewardType type = RewardRandomInfo::drawTheOrder[row];
            table[lottery].rewardInfoDic[type] = {prizes[row], kProbabilities[lottery - 1][row]};
        }
    }
    return table;
}

std::string RewardKey(int level) {
    return std::to_string(level) + "REWARD";
}

}  // namespace

const RewardRandomInfo::Table& RewardRandomInfo::RandomInfoShotGun() {
    static const Table table = MakeTable({26}, {26}, {29, 37});
    return table;
}

const RewardRandomInfo::Table& RewardRandomInfo::RandomInfoRifle() {
    static const Table table = MakeTable({30}, {30, 32, 34}, {33});
    return table;
}

int RewardRandomInfo::RandomCount() {
    if (!Preferences::HasKey(kLotteryNumberKey)) SetRandomCount(1);
    // A stored count of 7 reads as 5, and the stored value itself is not lowered.
    return std::min(Preferences::GetInt(kLotteryNumberKey, 1), maxCount);
}

void RewardRandomInfo::SetRandomCount(int count) {
    Preferences::SetInt(kLotteryNumberKey, count);
}

// Where the profile keeps the practice progress, a level's prize is kept with it, so that the bonus that spends it and
// the mark that it is spent land in one write; a prize won before it was kept so still reads from the preferences.
int RewardRandomInfo::GetRewardItemID(int level) {
    const std::string key = RewardKey(level);
    if (Player::keepsPracticeWeapons) {
        if (const auto* kept = Player::instance().KeptValue(key)) return kept->value();
    }
    return engine::ParseInt(Preferences::GetString(key)).value_or(0);
}

void RewardRandomInfo::SetRewardID(LotteryResults, int level, int rewardId) {
    if (Player::keepsPracticeWeapons) return Player::instance().SetKeptValue(RewardKey(level), rewardId);
    Preferences::SetString(RewardKey(level), std::to_string(rewardId));
}

// 26 is a weapon, 100 and 200 are buffs, and 0 or less is nothing.
LotteryResults RewardRandomInfo::GetRewardType(int id) {
    if (id >= kFirstBuffId) return LotteryResults::RewardBuff;
    return id > 0 ? LotteryResults::RewardWeapon : LotteryResults::RewardNone;
}

void RewardRandomInfo::Reset(int level) {
    if (CheckReward(level) == LotteryResults::RewardNone) return;
    // A 0 is kept instead of nothing, because without a kept value `GetRewardItemID` would fall
    // back to the preferences and could find an old prize there again.
    if (Player::keepsPracticeWeapons) return Player::instance().SetKeptValue(RewardKey(level), 0);
    Preferences::DeleteKey(RewardKey(level));
}
