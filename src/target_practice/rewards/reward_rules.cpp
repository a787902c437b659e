/*
 * Deals, draws and pays the prizes of three lotteries. DealRewardBoxes and FillSlotPrizes share
 * DealFragments, which hands out weapon fragments by a rule table, and then top up with dollar
 * prizes from DollarPrize. Nothing reaches the profile until GrantReward is called with a prize.
 * LotteryDraw is separate: Draw fixes a teaser first and then the prize, because the choice of
 * prize reads the state that the teaser left behind, and WheelIcons lays both out.
 */
#include "target_practice/rewards/reward_rules.h"

#include <algorithm>
#include <numeric>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/util/utils.h"
#include "target_practice/rewards/weight_num.h"

namespace {

// One row serves one prize: a weapon is picked among the first `pickRange` of the list, and
// `fragments` is the most that the prize gives.
struct FragmentRule {
    int pickRange;
    int fragments;
};

constexpr std::array<FragmentRule, 4> kBoxRules{{{1, 3}, {2, 2}, {3, 1}, {8, 1}}};
constexpr std::array<FragmentRule, 5> kSlotRules{{{1, 5}, {2, 5}, {3, 4}, {4, 3}, {8, 3}}};
constexpr int kBoxCount = 4;
constexpr int kFirstDollarId = 1000;

/// The index of a weapon for a prize: the last place of the range is never drawn.
int PickIndex(int pickRange, int listSize) {
    // A range of 3 draws index 0 or 1, and ranges of 1 and 2 both give index 0. The list must not
    // be empty, which the caller's loop checks.
    const int range = std::min(pickRange, listSize);
    return range - 1 == 0 ? 0 : engine::Random::Range(0, range - 1);
}

/// Appends fragment prizes by the rules, taking weapons out of `list` once they are complete.
template <std::size_t N>
void DealFragments(std::vector<LuckyWeapon>& list, const std::array<FragmentRule, N>& rules,
                   std::vector<RewardItemData>& dealt) {
    // The count is fixed before weapons leave the list, so two weapons give at most two fragment
    // prizes even under four rules.
    const int count = std::min(static_cast<int>(list.size()), static_cast<int>(N));
    for (int box = 0; box < count && !list.empty(); ++box) {
        const int index = PickIndex(rules[box].pickRange, static_cast<int>(list.size()));
        // A copy, because the erase below would leave a reference into the list pointing at
        // another weapon or past the end.
        const LuckyWeapon weapon = list[index];
        const int missing = GetRemainCount(weapon, dealt);
        int fragments = rules[box].fragments;
        // A weapon that needs 10 and has 8 misses 2: a rule of 3 fragments is cut to 2 and the
        // weapon leaves the list.
        if (fragments >= missing) {
            fragments = missing;
            list.erase(std::ranges::find(list, weapon.id, &LuckyWeapon::id));
        }
        RewardItemData prize;
        prize.Init(RewardItemType::WeaponFagments, fragments, weapon.id);
        dealt.push_back(prize);
    }
}

RewardItemData DollarPrize(const WeightNum& weights, float baseDollars, int id) {
    RewardItemData prize;
    // The cast drops the fraction: 25 dollars times 1.5 is 37.5 and pays 37.
    prize.Init(RewardItemType::Dollars, static_cast<int>(baseDollars * weights.GetData()), id);
    return prize;
}

}  // namespace

std::vector<LuckyWeapon> LuckyWeapons() {
    std::vector<LuckyWeapon> list;
    for (const auto* weapon : UIManager::GetLuckyDrawList()) {
        list.push_back(
            {weapon->id(), weapon->rewardfragmentcount(), Player::instance().GetFragmentCounts(weapon->id())});
    }
    return list;
}

// The list keeps the owned count from before the deal, so earlier prizes of the same weapon are
// subtracted here. With 20 needed, 15 owned and 3 dealt, 2 remain.
int GetRemainCount(const LuckyWeapon& weapon, const std::vector<RewardItemData>& dealt) {
    int given = 0;
    for (const auto& prize : dealt) {
        if (prize.Type == RewardItemType::WeaponFagments && prize.Id == weapon.id) given += prize.Count;
    }
    return std::max(weapon.rewardFragments - weapon.ownedFragments - given, 0);
}

std::vector<RewardItemData> DealRewardBoxes(std::vector<LuckyWeapon> list, float baseDollars) {
    std::vector<RewardItemData> boxes;
    DealFragments(list, kBoxRules, boxes);
    WeightNum weights;
    weights.InitData(kDollarNum, kDollarWei);
    // Ids continue from the number of fragment boxes: after two of those, the dollar boxes get
    // 1002 and 1003.
    for (int id = kFirstDollarId + static_cast<int>(boxes.size()); boxes.size() < kBoxCount; ++id) {
        boxes.push_back(DollarPrize(weights, baseDollars, id));
    }
    return boxes;
}

bool IsLevel5or10(int levelPlayed, int maxLevel) {
    return levelPlayed == maxLevel && (levelPlayed == 5 || levelPlayed == 10);
}

std::vector<RewardItemData> FillSlotPrizes(std::vector<LuckyWeapon> list, float baseDollars, int slots) {
    std::vector<RewardItemData> prizes;
    DealFragments(list, kSlotRules, prizes);
    WeightNum weights;
    weights.InitData(kDollarNum, kDollarWei);
    // This only adds. A ring with fewer slots than fragment prizes gets back more prizes than
    // `slots`.
    for (int slot = static_cast<int>(prizes.size()); slot < slots; ++slot) {
        prizes.push_back(DollarPrize(weights, baseDollars, kFirstDollarId + slot));
    }
    return prizes;
}

std::vector<int> DrawSlotResults(int slots, int count) {
    std::vector<int> ring(slots);
    std::iota(ring.begin(), ring.end(), 0);
    kestrix::Utils::RandomSortList(ring);
    // Cutting a shuffled list of all slots keeps the results distinct. Asking for more than the
    // ring holds returns every slot once, so the result can be shorter than `count`.
    ring.resize(std::min(count, slots));
    return ring;
}

void GrantReward(const RewardItemData& prize, std::vector<int>& completed) {
    Player& player = Player::instance();
    // Must live until the function returns, so that the fragments and the stock change below share
    // one save.
    const Player::SaveTogether together(player);
    if (prize.Type == RewardItemType::Dollars)
        return player.SetDollars(engine::SaturatingAdd(player.dollars(), prize.Count));
    const int fragments = engine::SaturatingAdd(player.GetFragmentCounts(prize.Id), prize.Count);
    player.SetFragmentCounts(prize.Id, fragments);
    const auto* weapon = kestrix::DataService::Instance().weapons().Find(prize.Id);
    // Completion is measured by maxfragmentcount, while the deal is capped by rewardfragmentcount.
    // Fragments of an id without a record are still stored.
    if (!weapon || fragments < weapon->maxfragmentcount()) return;
    player.SetWeaponInStock(prize.Id);
    if (std::ranges::find(completed, prize.Id) == completed.end()) completed.push_back(prize.Id);
}

// `row` is kept as a reference, so the caller's row must outlive this object.
LotteryDraw::LotteryDraw(const RewardInfo& row, std::function<bool(int)> owned) : row(row), owned(std::move(owned)) {}

void LotteryDraw::Draw() {
    // 101 outcomes: both ends count.
    Draw(engine::Random::Range(0, 101));
}

// The order matters: RandomExhibition leaves its type in rewardType, which GetRewardWeapon reads,
// and GetRewardItem may still replace the teaser.
void LotteryDraw::Draw(int r) {
    tempID = 0;
    displayItemId = RandomExhibition(0);
    rewardItemId = GetRewardItem(r);
}

const RewardItem* LotteryDraw::Item(RewardType type) const {
    const auto entry = row.rewardInfoDic.find(type);
    return entry == row.rewardInfoDic.end() ? nullptr : &entry->second;
}

float LotteryDraw::GetProbability(RewardType type) const {
    const RewardItem* item = Item(type);
    return item ? item->probability * 100 : 0;
}

// Picks a weapon that is neither owned nor tempID from the type at `index`, moving to the next
// type when none is left. The walk stops at the entry before HighCurrency and falls back to one of
// the two buffs, so drawTheOrder must hold HighCurrency after any index passed in.
int LotteryDraw::RandomExhibition(int index) {
    const auto& order = RewardRandomInfo::drawTheOrder;
    rewardType = order[index];
    std::vector<int> candidates;
    if (const RewardItem* item = Item(rewardType)) {
        for (const int id : item->rewardList) {
            if (!owned(id) && id != tempID) candidates.push_back(id);
        }
    }
    if (!candidates.empty()) return engine::Random::Pick(candidates);
    if (order[index + 1] != RewardType::HighCurrency) return RandomExhibition(index + 1);
    rewardType = RewardType::HighCurrency;
    return engine::Random::Range(0, 2) == 0 ? kHighBuff : kLowBuff;
}

// Compares `r` with running sums. Probabilities of 0.25, 0.25, 0.25 and 0.125 give the bounds 25,
// 50, 75 and 87.5: 25 is still a high weapon, 26 a middle one, 80 the high buff and 88 the low
// buff.
int LotteryDraw::GetRewardItem(int r) {
    const float high = GetProbability(RewardType::HighWeapon);
    const float middle = high + GetProbability(RewardType::MiddleWeapon);
    const float low = middle + GetProbability(RewardType::LowWeapon);
    const float currency = low + GetProbability(RewardType::HighCurrency);
    const auto score = static_cast<float>(r);
    if (score <= high) return GetRewardWeapon(0);
    if (score <= middle) return GetRewardWeapon(1);
    if (score <= low) return GetRewardWeapon(2);
    return score <= currency ? kHighBuff : kLowBuff;
}

int LotteryDraw::GetRewardWeapon(int index) {
    // The teaser found no weapon to offer, so the prize becomes the buff that the teaser is not.
    if (rewardType == RewardType::HighCurrency) return displayItemId == kLowBuff ? kHighBuff : kLowBuff;
    const int prize = RandomExhibition(index);
    // The prize stands and the teaser gives way: tempID keeps the same weapon out of the second
    // draw.
    if (prize == displayItemId) {
        tempID = prize;
        displayItemId = RandomExhibition(index);
    }
    return prize;
}

std::array<int, 7> LotteryDraw::WheelIcons() const {
    const int teaser = displayItemId, prize = rewardItemId;
    // Ids below kLowBuff count as weapons, so weapon ids have to stay under 100.
    const bool teaserIsWeapon = teaser < kLowBuff, prizeIsWeapon = prize < kLowBuff;
    if (teaserIsWeapon && prizeIsWeapon) return {kLowBuff, teaser, kHighBuff, prize, kLowBuff, teaser, kHighBuff};
    if (teaserIsWeapon) {
        // Teaser 7 with prize 200 makes `other` 100 and the wheel 7, 100, 7, 200, 100, 7, 200.
        const int other = prize == kLowBuff ? kHighBuff : kLowBuff;
        return {teaser, other, teaser, prize, other, teaser, prize};
    }
    if (prizeIsWeapon) return {kLowBuff, prize, kHighBuff, prize, kLowBuff, kLowBuff, prize};
    return {teaser, prize, teaser, prize, teaser, teaser, prize};
}
