/*
 * Decides what can be bought and how the day's video treats a weapon, reading the player's profile
 * anew on each call and keeping no state. The two filters and `DayAdGain` share the limits 10 and
 * 30, which must stay in step.
 */
#include "target_practice/shop/backpack_rules.h"

#include <algorithm>

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "services/cs_ad_manager.h"
#include "target_practice/shop/practice_profile.h"

namespace BackpackRules {
namespace {

constexpr int kFar = 30, kNear = 10, kDayAdFragments = 10;

// Falls to zero or below once the player holds the full reward count.
int Missing(const kestrix::data::Weapon& weapon) {
    return weapon.rewardfragmentcount() - Player::instance().GetFragmentCounts(weapon.id());
}

}  // namespace

bool CanBuy(const kestrix::data::Weapon& weapon) {
    return PracticeProfile::State(weapon.id()) == kestrix::data::InStock &&
           Player::instance().dollars() >= weapon.price();
}

// Of 31 missing, 10 are added and 21 remain; 30 and 10 are both invalid; 9 missing adds all 9.
DayAdFragments DayAdGain(int missing) {
    if (missing > kFar) return {.added = kDayAdFragments};
    if (missing >= kNear) return {.valid = false};
    return {.added = missing};
}

std::vector<const kestrix::data::Weapon*> GetWeapons(int missing,
                                                     const std::vector<const kestrix::data::Weapon*>& candidates) {
    std::vector<const kestrix::data::Weapon*> kept;
    std::ranges::copy_if(candidates, std::back_inserter(kept),
                         [missing](const auto* weapon) { return Missing(*weapon) > missing; });
    return kept;
}

std::vector<const kestrix::data::Weapon*> FinishableOrFarOff(
    const std::vector<const kestrix::data::Weapon*>& candidates) {
    std::vector<const kestrix::data::Weapon*> kept;
    // Leaves out 10 to 30 missing, the same range that `DayAdGain` marks invalid.
    std::ranges::copy_if(candidates, std::back_inserter(kept),
                         [](const auto* weapon) { return Missing(*weapon) < kNear || Missing(*weapon) > kFar; });
    return kept;
}

std::string Today() {
    return nudra::CSAdManager::TodayText();
}

}  // namespace BackpackRules
