/*
 * Checks weapons, the order in which they are offered and the upgrade chains of the combat guns.
 * `CheckWeapons` first compares whole lists with the ids built into the game, then takes each
 * weapon by itself: `CheckWeapon` sorts it into practice weapon, unlimited firepower gun or combat
 * gun, and only the last has its chains walked by `CheckChain`. The list checks pass over ids that
 * are not in the table where an earlier check has reported them.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/text.h"
#include "packer/tables/rules.h"
#include "target_practice/shop/weapon_show_contrl.h"

namespace packer::tables {
namespace {

using namespace kestrix::data;

// The order counts, not just the members: `CheckLadder` compares position by position, and the ids
// do not simply rise.
constexpr int kLadder[] = {40, 41, 43, 44, 45, 47, 42, 46, 35, 48, 49, 50, 51};
constexpr int kRetired[] = {3, 5, 9, 19};
constexpr int kArrowWeapons[] = {30, 39};
constexpr int kUnlimitedFirepowerGun = 1000;
constexpr int kChains = 4;
// The final cost that shorthands.cpp writes for a chain's last step, 999,999,999, satisfies this.
constexpr int kLeastFinalCost = 1'000'000;

bool IsAmong(int id, const auto& ids) {
    return std::ranges::count(ids, id) > 0;
}

}  // namespace

void Rules::CheckWeapons() {
    CheckLadder();
    const Weapon* unlimited = game.weapons.Find(kUnlimitedFirepowerGun);
    RequireIn(unlimited && unlimited->weapontype() == Machinegun, "tables/weapons",
              fmt::format("machine gun {} is missing", kUnlimitedFirepowerGun));
    // The practice shop, the backpack and the menu's videos list these ids and show each as a weapon of its type.
    for (const auto& [type, order] : {std::pair{Riflt, &WeaponShowContrl::rifleShowOrder},
                                      std::pair{Shotgun, &WeaponShowContrl::ShotGunShowOrder}}) {
        for (const int id : *order) {
            const Weapon* weapon = game.weapons.Find(id);
            // `RequireIn` is used because the weapon may be missing and so have no place of its
            // own.
            RequireIn(weapon && weapon->iscommon() && weapon->weapontype() == type, "tables/weapons",
                      fmt::format("the shop lists weapon {} as a common {}", id, WeaponType_Name(type)));
        }
    }

    CheckPracticeFigures();

    std::set<std::string> names;
    for (const auto& [id, weapon] : game.weapons) {
        CheckWeapon(*weapon);
        // Names are compared in lower case, so two that differ only in capitals count as the same.
        // The insert does the recording as well, so it must run for each weapon.
        Require(names.insert(engine::ToLower(weapon->name())).second, *weapon, "another weapon has this name");
    }
    for (const auto& [id, parameters] : game.weaponsParameters) Follow(*parameters, game.weapons, id, "weapon");
}

void Rules::CheckLadder() {
    std::vector<int> ladder;
    for (const auto& [id, weapon] : game.weapons) {
        if (weapon->iscommon() && weapon->weapontype() == Machinegun) ladder.push_back(id);
    }
    // Weapons with the same `orderNum` keep their order in the table. The comparison below also
    // covers the length, so an extra common machine gun breaks the ladder as surely as a missing
    // one.
    std::ranges::stable_sort(ladder, {}, [this](int id) { return game.weapons.At(id).ordernum(); });
    RequireIn(std::ranges::equal(ladder, kLadder), "tables/weapons",
              fmt::format("the common machine guns by orderNum are {}, but the ladder is {}", fmt::join(ladder, " "),
                          fmt::join(kLadder, " ")));
}

// The shop and the backpack draw a bar of segments beside each figure of a practice weapon. An empty bar reads as a
// broken screen, and down the list of rifles a dearer one shows itself no worse than the one before it.
void Rules::CheckPracticeFigures() {
    using namespace WeaponFigures;
    const Weapon* before = nullptr;
    for (const int id : WeaponShowContrl::rifleShowOrder) {
        const Weapon* rifle = game.weapons.Find(id);
        // `CheckWeapons` has reported the missing id by now. `before` stays at the last rifle
        // found, so the comparison reaches across the gap.
        if (!rifle) continue;
        const float aim = rifle->displaypreparespeed();
        const int speed = rifle->displaybulletspeed(), zoom = rifle->displayscopefov();
        // The limits in the message are written out by hand and have to be changed together with
        // the ratio functions. A shorter aim time is the better figure, which is why its limit is
        // an upper one.
        Require(GetPrepareSpeedRatio(aim) >= 1 && GetBulletSpeedRatio(speed) >= 1 && GetScopeFOVRatio(zoom) >= 1,
                *rifle,
                "the shop would show an empty bar: displayPrepareSpeed at most 2.5, displayBulletSpeed at "
                "least 496, displayScopeFOV at least 0");
        if (before) {
            // Equal figures pass; only a step back in one of the three is reported.
            Require(aim <= before->displaypreparespeed() && speed >= before->displaybulletspeed() &&
                        zoom >= before->displayscopefov(),
                    *rifle, "it follows {} in the shop, but shows a longer aim time, a slower bullet or less zoom",
                    before->name());
        }
        before = rifle;
    }
    for (const int id : WeaponShowContrl::ShotGunShowOrder) {
        const Weapon* shotgun = game.weapons.Find(id);
        if (!shotgun) continue;
        Require(shotgun->displaybulletspeed() == shotgun->clipcapcity(), *shotgun,
                "a shotgun shows its clip as its shells: displayBulletSpeed must be clipCapcity, {}",
                shotgun->clipcapcity());
        // For shotguns these columns carry other meanings: `displayBulletSpeed` is read as the
        // number of shells and `displayScopeFOV` as the attack range.
        Require(GetCartridgeCapacity(shotgun->displaybulletspeed()) >= 1 &&
                    GetAttackRange(static_cast<float>(shotgun->displayscopefov())) >= 1,
                *shotgun,
                "the shop would show an empty bar: displayBulletSpeed at least 1, displayScopeFOV at least 1");
    }
}

void Rules::CheckWeapon(const Weapon& weapon) {
    const int id = weapon.id();
    Require(!IsAmong(id, kRetired), weapon, "weapon {} is retired", id);
    Require(!weapon.name().empty() && weapon.name().find_first_of("/\\.") == std::string::npos, weapon,
            "a weapon's name is also a path: it must be given, without slashes or dots");
    Require(!weapon.srcname().empty(), weapon, "srcName is missing");

    // The arrow weapons are sent this way whatever their type, so one entered as a Machinegun is
    // reported here and not measured as a combat gun.
    if (weapon.weapontype() != Machinegun || IsAmong(id, kArrowWeapons)) {
        Require(weapon.weapontype() == Riflt || weapon.weapontype() == Shotgun, weapon,
                "a practice weapon must be Riflt or Shotgun: other types cannot aim");
        return;
    }

    Require(game.weaponsParameters.Contains(id), weapon, "weapon {} has no row in WeaponsParameters", id);
    // This gun takes its figures from its own row and needs no upgrade chains, so it leaves before
    // the chain count.
    if (id == kUnlimitedFirepowerGun) {
        Require(weapon.attack() > 0 && weapon.speed() > 0 && weapon.clip() > 0 && weapon.reload() > 0, weapon,
                "attack, speed, clip and reload must be above 0");
        return;
    }
    Require(weapon.properties_size() == kChains, weapon, "a combat gun has {} upgrade chains", kChains);
    // The bound keeps the loop inside a list that is too short; the missing chains have just been
    // reported.
    for (int slot = 0; slot < std::min(kChains, weapon.properties_size()); ++slot) CheckChain(weapon, slot);
}

void Rules::CheckChain(const Weapon& weapon, int slot) {
    // The slot number is the enum value of the type, so the order of `properties` is fixed: slot 0
    // must hold the type with value 0.
    const auto type = static_cast<WeaponProperType>(slot);
    std::set<int> visited;
    // The insert fails when an id comes up a second time, which ends the loop. For 101, 102, 101
    // it stops at the second 101 and falls through to the report below; a chain that ends properly
    // returns from inside.
    for (int id = weapon.properties(slot); visited.insert(id).second;) {
        const WeaponProperties* step = game.weaponPropertiesDatas.Find(id);
        // Unlike `Follow`, this makes no exception for an empty table.
        Require(step, weapon, "there is no upgrade step {}", id);
        if (!step) return;

        Require(step->ptype() == type, *step, "chain {} must be {}", slot + 1, WeaponProperType_Name(type));
        Require(step->pvalue() > 0, *step, "pValue must be above 0");
        // Any value of 0 or less ends the walk, but only -1 is accepted as the end mark; a 0 is
        // reported.
        if (step->nextproid() <= 0) {
            Require(step->nextproid() == -1 && step->costgold() >= kLeastFinalCost, *step,
                    "a chain ends with nextProId -1 and a costGold of at least {}", kLeastFinalCost);
            return;
        }
        id = step->nextproid();
    }
    Require(false, weapon, "chain {} runs in a circle", slot + 1);
}

}  // namespace packer::tables
