#pragma once

#include <array>
#include <map>
#include <vector>

enum class RewardType { none, HighWeapon, MiddleWeapon, LowWeapon, HighCurrency, LowCurrency };
enum class LotteryResults { RewardNone, RewardWeapon, RewardBuff };
enum class RewardItemType { Dollars, WeaponFagments };

/// One row of the wheel.
struct RewardItem {
    std::vector<int> rewardList;
    float probability = 0;
};

struct RewardInfo {
    std::map<RewardType, RewardItem> rewardInfoDic;
};

/// A prize of the reward box or the slot machine.
struct RewardItemData {
    void Init(RewardItemType type, int count, int id) { *this = {count, id, type}; }

    int Count = 0;
    int Id = 0;
    RewardItemType Type = RewardItemType::Dollars;
};

/// The lottery before a target-practice level: its prizes, how often it has been played, and what each level has won.
/// A reward id from 1 to 99 is a weapon, one from 100 a buff, and 0 is nothing.
class RewardRandomInfo {
public:
    /// By lottery number, from 1 to `maxCount`.
    using Table = std::map<int, RewardInfo>;

    static constexpr int maxCount = 5;
    /// The order in which the wheel falls back from one row to the next.
    static constexpr std::array drawTheOrder{RewardType::HighWeapon, RewardType::MiddleWeapon, RewardType::LowWeapon,
                                             RewardType::HighCurrency, RewardType::LowCurrency};

    static const Table& RandomInfoShotGun();
    static const Table& RandomInfoRifle();

    /// The number of the next lottery, at most `maxCount`.
    static int RandomCount();
    static void SetRandomCount(int count);

    static int GetRewardItemID(int level);
    static void SetRewardID(LotteryResults type, int level, int rewardId);
    static LotteryResults GetRewardType(int id);
    static LotteryResults CheckReward(int level) { return GetRewardType(GetRewardItemID(level)); }
    static void Reset(int level);
};
