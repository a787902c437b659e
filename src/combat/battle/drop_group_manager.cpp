/*
 * Draws items from weighted drop groups. Kills share one stock per group for the whole battle, so
 * its count and struck-out items carry over, while a gift draws from a temporary copy. Both end in
 * GetDropItemID, which may change the lists it is given.
 */
#include "combat/battle/drop_group_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "combat/battle/stage_draws.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Items.pb.h"
#include "data/ui_manager.h"
#include "engine/core/log.h"

using engine::Log;
using kestrix::DataService;

namespace {

/// What is of no use to a machine shotgun, a machine crossbow or a sniper rifle.
constexpr std::array kItemsForPlainGuns{6, 7, 10};

/// Per-kill and gift draws name the same draw when a group is missing.
const kestrix::data::DropGroup* FindGroup(int dropID) {
    // Ids of 0 or less mean no group and are passed over silently; only a positive id without a
    // row is logged.
    if (dropID <= 0) return nullptr;
    const auto* group = DataService::Instance().dropGroupDatas().Find(dropID);
    if (!group) Log::Error("DropGroupManager HandleDropInMany dropID is not exist:{}", dropID);
    return group;
}

/// The first entry at which the running total exceeds `roll`, which lies below the sum of the weights.
std::size_t EntryForRoll(const std::vector<int>& weights, int roll) {
    // With weights 5, 0, 3 a roll of 4 gives entry 0 and a roll of 5 gives entry 2, so a weight of
    // 0 is never picked. A roll below the sum also keeps the loop inside the list.
    std::size_t entry = 0;
    for (int total = weights[0]; total <= roll; total += weights[entry]) ++entry;
    return entry;
}

bool SuitsWeaponInUse(int itemId) {
    const int weapon = Player::instance().GetWeaponInUseCS();
    const bool special =
        UIManager::IsMachineShotGun(weapon) || UIManager::IsMachineCrossbow(weapon) || UIManager::IsSniperRifle();
    return !special || std::ranges::count(kItemsForPlainGuns, itemId) == 0;
}

}  // namespace

DropGroupManager::TempDropGroupInfo::TempDropGroupInfo(const kestrix::data::DropGroup& group)
    : mCurStageDropItemArray(group.dropitemids().begin(), group.dropitemids().end()),
      mCurStageDropRateArray(group.dropitemrates().begin(), group.dropitemrates().end()) {}

int DropGroupManager::HandleDropInMany(int dropID) {
    const auto* group = FindGroup(dropID);
    if (!group) return 0;

    // The group's lists are copied only on its first drop; later kills find the stock with its
    // unique items already struck out.
    TempDropGroupInfo& stock = mCurStageDropInfos.try_emplace(dropID, *group).first->second;
    if (stock.mCurDropCount >= group->dropmaxnumber()) return 0;
    // Counted before the draw, so a draw that yields nothing also uses up one of the group's
    // drops.
    ++stock.mCurDropCount;
    return GetDropItemID(stock.mCurStageDropItemArray, stock.mCurStageDropRateArray);
}

std::vector<int> DropGroupManager::HandleMoreDropInOnce(int dropID) const {
    const auto* group = FindGroup(dropID);
    if (!group || group->dropminnumber() <= 0) return {};

    // A local stock: a unique item comes at most once within this gift, and the battle's stock
    // stays untouched.
    TempDropGroupInfo stock(*group);
    std::vector<int> items(StageDraws::RandomCount(group->dropminnumber(), group->dropmaxnumber()));
    for (int& item : items) item = GetDropItemID(stock.mCurStageDropItemArray, stock.mCurStageDropRateArray);
    return items;
}

int DropGroupManager::GetDropItemID(std::vector<int>& itemIdArray, std::vector<int>& itemRateArray) const {
    const int sum = std::reduce(itemRateArray.begin(), itemRateArray.end());
    // Reached for an empty list and also once every entry with a weight has been struck out.
    // EntryForRoll relies on it, as it reads the first weight unchecked.
    if (sum < 1) {
        Log::Error("DropGroupManager GetDropItemID maxRate is 0");
        return 0;
    }

    const std::size_t entry = EntryForRoll(itemRateArray, engine::Random::Range(0, sum));
    // A rate without a matching item id counts as a draw of nothing.
    const int id = entry < itemIdArray.size() ? itemIdArray[entry] : 0;
    if (id <= 0) return id;

    const auto* item = DataService::Instance().itemDatas().Find(id);
    if (!item) {
        Log::Error("DropGroupManager GetDropItemID itemID is not exist :{}", id);
        return id;
    }
    // A zero weight takes the entry out of later rolls while the others keep their positions: 5, 3
    // becomes 0, 3, and the next roll runs over 3.
    if (item->uniquedrop()) itemIdArray[entry] = itemRateArray[entry] = 0;
    return SuitsWeaponInUse(id) ? id : 0;
}
