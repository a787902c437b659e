/*
 * Keeps the ladder of combat guns, the upgrade under way, the weapons in use and the ownership
 * answers, and mends a save that disagrees with the tables. Combat values are read from and
 * written to the save manager's player record, while practice weapons go through the profile's own
 * entries when it keeps them. The ladder is rebuilt from the weapon tables at each call, so places
 * on it have meaning once the tables are installed. Setters change memory first and then call
 * SaveInfo, so one save covers all that was changed before it.
 */
#include <algorithm>
#include <array>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/records/record_map.h"
#include "engine/core/log.h"

namespace kestrix {
namespace {

using engine::Log;

/// By `PropertyOrder`.
constexpr std::array kSlots{&PlayerConfig::firstProperty, &PlayerConfig::secondProperty, &PlayerConfig::thirdProperty,
                            &PlayerConfig::fourthProperty};

// Gives the live record, not a copy: a write through it changes the save in memory, and SaveInfo
// must follow for it to last.
PlayerConfig& Record() {
    return SaveManager::Instance().playerConfig;
}

/// The steps from `baseId` on, up to the last one, a missing one or one that has come before.
std::vector<int> Chain(int baseId) {
    std::vector<int> steps;
    // The count stops tables that loop: 10 to 11 and back to 10 gives 10, 11. An id of 0 or below
    // ends the chain without a log entry.
    for (int id = baseId; id > 0 && std::ranges::count(steps, id) == 0;) {
        const data::WeaponProperties* step = DataService::Instance().weaponPropertiesDatas().Find(id);
        if (!step) {
            Log::Error("There is no weapon property {}", id);
            break;
        }
        steps.push_back(id);
        id = step->nextproid();
    }
    return steps;
}

// The slots are walked by index into the weapon's properties, so the callers check here first that
// both have the same length.
bool HasAllChains(const data::Weapon& weapon) {
    return weapon.properties_size() == std::ssize(kSlots);
}

// A step stays if it lies on its own slot's chain, and otherwise falls back to the chain's start.
// With a chain of 5, 6, 7, a saved 6 is kept and a saved 9 becomes 5.
void MendSteps(PlayerConfig& record, const data::Weapon& weapon) {
    if (!HasAllChains(weapon)) return;
    for (int slot = 0; slot < std::ssize(kSlots); ++slot) {
        int& step = record.*kSlots[slot];
        if (std::ranges::count(Chain(weapon.properties(slot)), step) == 0) step = weapon.properties(slot);
    }
}

}  // namespace

std::vector<const data::Weapon*> Player::GetWeaponList() const {
    std::vector<const data::Weapon*> ladder;
    for (const auto& [id, weapon] : DataService::Instance().weapons()) {
        if (weapon->iscommon() && weapon->weapontype() == data::Machinegun) ladder.push_back(weapon.get());
    }
    // Guns with equal order numbers keep their table order, so their places do not depend on the
    // sort.
    std::ranges::stable_sort(ladder, {}, &data::Weapon::ordernum);
    return ladder;
}

int Player::GetWeaponByOrderId(int orderId) const {
    const std::vector<const data::Weapon*> ladder = GetWeaponList();
    // Place 1 is index 0. On a ladder of five guns, place 6 gives -1, which is how a finished
    // ladder reads.
    return orderId >= 1 && orderId <= std::ssize(ladder) ? ladder[orderId - 1]->id() : -1;
}

const data::Weapon* Player::GetCommonWeaponByOriginalId(int originalId) const {
    for (const auto& [id, weapon] : DataService::Instance().weapons()) {
        if (weapon->iscommon() && weapon->originalid() == originalId) return weapon.get();
    }
    return nullptr;
}

int Player::GetMaxOrderId() const {
    return Record().updateOrderId;
}

void Player::SetCurUpgradeWeapon(int orderId) {
    // Choosing the current gun again must not reset its steps and state. Two places off the ladder
    // both give -1 and count as the same.
    if (GetWeaponByOrderId(orderId) == UpgradeingWeapon()) return;
    InitWeaponProperData(orderId);
    Record().updateOrderId = orderId;
    // Comes last because it saves: the steps and the place set above are then written along with
    // the state.
    SetWeaponState(WeaponStateCS::Inactive);
}

void Player::InitWeaponProperData(int orderId) {
    const std::vector<const data::Weapon*> ladder = GetWeaponList();
    // A place past the end means that the ladder is finished, which is no error; the old steps
    // stay.
    if (!ladder.empty() && orderId > std::ssize(ladder)) return;
    // The range is tested before the ladder is indexed, so the order of these conditions matters.
    if (ladder.empty() || orderId < 1 || !HasAllChains(*ladder[orderId - 1])) {
        Log::Error("InitWeaponProperData:data exist error");
        return;
    }
    for (int slot = 0; slot < std::ssize(kSlots); ++slot)
        Record().*kSlots[slot] = ladder[orderId - 1]->properties(slot);
}

WeaponStateCS Player::GetWeaponState() const {
    return Record().weaponState;
}

void Player::SetWeaponState(WeaponStateCS state) {
    Record().weaponState = state;
    SaveInfo();
}

int Player::GetWeaponProperty(data::PropertyOrder order) const {
    // The order is used as an index into the slots, so an invalid one must be turned away first.
    return data::PropertyOrder_IsValid(order) ? Record().*kSlots[order] : -1;
}

void Player::SetWeaponProperty(data::PropertyOrder order, int propertyId) {
    if (data::PropertyOrder_IsValid(order)) Record().*kSlots[order] = propertyId;
    SaveInfo();
}

std::vector<int> Player::GetMaxPropertyIDs(int weaponId) const {
    const data::Weapon* weapon = DataService::Instance().weapons().Find(weaponId);
    if (!weapon) {
        Log::Error("can not found this weapon");
        return {};
    }

    std::vector<int> steps;
    // Both branches list the steps by slot, so callers can read either result in the same way.
    if (IsUpgradeWeapon(weaponId)) {
        for (const auto slot : kSlots) steps.push_back(Record().*slot);
    } else {
        for (const int baseId : weapon->properties()) steps.push_back(FindMaxGrade(baseId));
    }
    return steps;
}

int Player::FindMaxGrade(int baseId) const {
    const std::vector<int> steps = Chain(baseId);
    // The chain is empty when the first step is missing or its id is not above 0, and the caller
    // then gets its own id back.
    return steps.empty() ? baseId : steps.back();
}

int Player::GetWeaponInUseCS() const {
    return Record().weaponInUse;
}

void Player::SetWeaponInUse(int weaponId) {
    // A practice weapon is never the combat gun: it is its type's weapon in use, where the profile keeps those. An id
    // that the tables lack is no weapon at all, and would leave combat without a gun.
    const data::Weapon* weapon = DataService::Instance().weapons().Find(weaponId);
    if (!weapon) return;
    if (weapon->weapontype() != data::Machinegun) {
        if (keepsPracticeWeapons) {
            data::EntryFor(*_info->mutable_weaponsinuse(), static_cast<int>(weapon->weapontype())).set_value(weaponId);
        }
    } else {
        Record().weaponInUse = weaponId;
    }
    SaveInfo();
}

bool Player::IsWeaponOwn(int weaponId) const {
    if (keepsPracticeWeapons && weapons(weaponId) == data::Own) return true;
    // A combat gun is owned as far as the one gun being upgraded says.
    const data::Weapon* weapon = DataService::Instance().weapons().Find(weaponId);
    // Without kept practice weapons this is false for each id, so the combat gun's state answers
    // for all. With them, a practice weapon without an Own entry is not owned, even while the gun
    // being upgraded is.
    const bool practice = keepsPracticeWeapons && weapon && weapon->weapontype() != data::Machinegun;
    return !practice && GetWeaponState() == WeaponStateCS::Own;
}

bool Player::IsWeaponInactive(int weaponId) const {
    return keepsPracticeWeapons && weapons(weaponId) == data::Inactive;
}

void Player::SetWeaponOwn(int weaponId) {
    if (keepsPracticeWeapons) SetWeaponsEntry(weaponId, data::Own);
    SaveInfo();
}

void Player::SetWeaponInStock(int weaponId) {
    // Stocking a weapon that is already owned would take it away from the player, so an Own entry
    // is left as it is.
    if (!keepsPracticeWeapons || weapons(weaponId) == data::Own) return;
    SetWeaponsEntry(weaponId, data::InStock);
    SaveInfo();
}

int Player::GetWeaponInUse(data::WeaponType type) const {
    return keepsPracticeWeapons ? data::ValueOr(_info->weaponsinuse(), static_cast<int>(type), -1) : -1;
}

bool Player::IsWeaponInUse(int weaponId) const {
    const data::Weapon* weapon = DataService::Instance().weapons().Find(weaponId);
    // When practice weapons are not kept, the type's weapon in use is -1, which matches no real
    // weapon. An id missing from the tables falls through to the combat gun's comparison.
    if (weapon && weapon->weapontype() != data::Machinegun) return GetWeaponInUse(weapon->weapontype()) == weaponId;
    return weaponId == GetWeaponInUseCS();
}

int Player::SetDefaultWeaponDirectly(data::WeaponType type) {
    int chosen = -1;
    for (const auto& [id, weapon] : DataService::Instance().weapons()) {
        if (weapon->weapontype() != type) continue;
        chosen = id;
        // Saves as well. For a practice type that the profile does not keep, the id is still
        // returned though no choice is stored.
        SetWeaponInUse(id);
        break;
    }
    Log::Error("Hey, there is no such type weapon in use: {}, so give you a default weapon: {}",
               data::WeaponType_Name(type), chosen);
    return chosen;
}

void Player::MendRecord() {
    const std::vector<const data::Weapon*> ladder = GetWeaponList();
    // Without the tables every value would look wrong.
    if (ladder.empty()) return;

    DataService& tables = DataService::Instance();
    PlayerConfig& record = Record();
    // A copy to compare with at the end, so that a sound save is not written again.
    const PlayerConfig before = record;
    const int ladderSize = static_cast<int>(ladder.size());

    if (!tables.stageDatas().empty()) record.maxLevel = std::min(record.maxLevel, tables.stageDatas().size());
    // One place past the end is valid and means a finished ladder. With five guns, 9 becomes 6 and
    // 0 becomes 1. This must precede the lines below, which use the place as an index.
    record.updateOrderId = std::clamp(record.updateOrderId, 1, ladderSize + 1);
    if (record.updateOrderId <= ladderSize) MendSteps(record, *ladder[record.updateOrderId - 1]);
    // Combat takes a gun's attack, rate, clip and reload from its chains, and cannot be played without them, nor
    // with a practice weapon.
    const data::Weapon* inUse = tables.weapons().Find(record.weaponInUse);
    if (!inUse || inUse->weapontype() != data::Machinegun || !HasAllChains(*inUse)) {
        // The gun at the current place counts once it is owned, otherwise the one before it. At
        // place 3, not yet owned, this gives 2. Place 1 not owned gives 0, and the clamp below
        // brings it back to 1.
        const int lastOwned = record.updateOrderId - (record.weaponState == WeaponStateCS::Own ? 0 : 1);
        record.weaponInUse = ladder[std::clamp(lastOwned, 1, ladderSize) - 1]->id();
    }

    if (record == before) return;
    Log::Warning("The save could not be played as it was, and has been mended");
    SaveInfo();
}

}  // namespace kestrix
