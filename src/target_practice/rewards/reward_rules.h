#pragma once

#include <array>
#include <functional>
#include <vector>

#include "target_practice/battle/reward_random_info.h"

/// A weapon that the reward boxes and the slot machine may hand out fragments of.
struct LuckyWeapon {
    int id = 0;
    /// The fragments that it takes to complete it.
    int rewardFragments = 0;
    /// The player's fragments of it.
    int ownedFragments = 0;
};

/// The weapons that the lotteries offer now, in their order, with the player's fragments.
std::vector<LuckyWeapon> LuckyWeapons();

/// The fragments of that weapon still missing once those already dealt are counted; never below 0.
int GetRemainCount(const LuckyWeapon& weapon, const std::vector<RewardItemData>& dealt);

/// The dollar multipliers of a prize and their weights.
inline const std::vector<float> kDollarNum{1, 1.5f, 2, 2.5f};
inline const std::vector<float> kDollarWei{20, 30, 30, 20};

/// The four reward boxes: fragments first, from the front of the list, then dollar boxes of `baseDollars` times a
/// drawn multiplier. A weapon leaves the list once a box completes it, so no box gives more than is missing.
std::vector<RewardItemData> DealRewardBoxes(std::vector<LuckyWeapon> list, float baseDollars);
/// The special box of levels 5 and 10, when the level just played is also the highest one passed.
bool IsLevel5or10(int levelPlayed, int maxLevel);
constexpr int kLevel5or10RewardId = 11;
constexpr int kLevel5or10Fragments = 10;

/// The prizes of a ring of `slots`, in slot order before the ring is shuffled: up to five of fragments, the rest
/// dollars with ids 1000 + their place.
std::vector<RewardItemData> FillSlotPrizes(std::vector<LuckyWeapon> list, float baseDollars, int slots);
/// Distinct slots, `count` of them, drawn from a shuffle of the ring.
std::vector<int> DrawSlotResults(int slots, int count);

/// What a prize does to the profile, in one save. Fragments that complete a weapon put it in stock and add it to
/// `completed`, once.
void GrantReward(const RewardItemData& prize, std::vector<int>& completed);

/// The level-entry lottery of one row of its table: the teaser that the wheel shows beside the prize, and the prize.
/// Both are fixed before the wheel turns.
class LotteryDraw {
public:
    /// `owned` tells the weapons that the player has, which are never offered.
    LotteryDraw(const RewardInfo& row, std::function<bool(int)> owned);

    /// Draws the teaser and then the prize, from `r` in 0..100.
    void Draw(int r);
    /// Draws `r` too.
    void Draw();

    int Teaser() const { return displayItemId; }
    int Prize() const { return rewardItemId; }

    /// The seven icons of the wheel, by id; the fourth is always the prize.
    std::array<int, 7> WheelIcons() const;

private:
    int RandomExhibition(int index);
    int GetRewardItem(int r);
    int GetRewardWeapon(int index);
    float GetProbability(RewardType type) const;
    const RewardItem* Item(RewardType type) const;

    const RewardInfo& row;
    std::function<bool(int)> owned;
    RewardType rewardType = RewardType::none;
    int displayItemId = 0;
    int rewardItemId = 0;
    int tempID = 0;
};

constexpr int kLowBuff = 100;
constexpr int kHighBuff = 200;
