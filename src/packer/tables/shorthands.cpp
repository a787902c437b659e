/*
 * Turns the short forms allowed in the source tables into full rows: weapon upgrades into linked
 * steps, a monster's nested target and hit points into rows of their own, and a few level points
 * into 100 columns. The expanders return a new row without the short form, or the row as it came
 * if it has none, and append extra rows to the caller's lists. `ExpandLevels` reads the same
 * `levels` form that `ExpandMonster` writes into `lives`. New rows take their place from the
 * source, so later errors still point into the file.
 */
#include "packer/tables/shorthands.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "engine/core/text.h"

namespace packer::tables {
namespace {

using engine::Value;

constexpr int kMaxEnemyLevel = 100;
// The chains of a weapon start 100 ids apart, so a longer one would run into the next chain's ids.
constexpr int kMaxChainSteps = 99;
// Keeps the step ids within an int: 1,000,000 * 1000 + 101 is well below 2,147,483,647.
constexpr int kMaxUpgradedWeaponId = 1'000'000;
/// The weapon screens compare the coins with the price of a chain's last step, too.
constexpr int kUnaffordable = 999'999'999;

/// An empty map that fails at the place of `source`.
Value MapAt(const Value& source) {
    Value map = Value::Map();
    const std::string where = source.Where();
    // The last colon is the one before the line number; a path may hold others.
    const std::size_t colon = where.rfind(':');
    if (colon != std::string::npos) {
        map.SetSource(std::make_shared<const std::string>(where.substr(0, colon)),
                      engine::ParseInt(where.substr(colon + 1)).value_or(0));
    }
    return map;
}

Value Without(const Value& row, std::string_view key) {
    Value rest = MapAt(row);
    for (const Value& cell : row.AsMap()) {
        if (cell.Key() != key) rest.Set(cell.Key(), cell);
    }
    return rest;
}

void AddChain(const Value& chain, int firstId, std::vector<Value>& steps) {
    chain.AllowOnly({"pValue", "costGold"});
    const std::vector<Value>& values = chain.Require("pValue").AsList();
    const std::vector<Value>& costs = chain["costGold"].AsList();
    const int count = static_cast<int>(values.size());
    if (count > kMaxChainSteps) chain.Fail(fmt::format("a chain has at most {} steps", kMaxChainSteps));
    // The last step has no price of its own. An empty value list is refused here too, as no list
    // has a size of -1.
    if (std::ssize(costs) != count - 1) chain.Fail("a chain takes one cost fewer than values");

    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        Value& step = steps.emplace_back(MapAt(chain));
        step.Set("id", firstId + i);
        step.Set("pLevel", i + 1);
        step.Set("pType", chain.Key());
        step.Set("pValue", values[i]);
        step.Set("costGold", last ? Value(kUnaffordable) : costs[i]);
        // With `firstId` 40101 and three values, the steps are 40101, 40102 and 40103, pointing to
        // 40102, 40103 and -1.
        step.Set("nextProId", last ? -1 : firstId + i + 1);
    }
}

// `points` must not be empty, or the first return would read past the end; `ExpandLevels` sees to
// that. Levels outside the points take the nearest value. With 100 at level 1 and 300 at level 11,
// level 6 has a share of 5 / 10 and gets 200, and level 20 gets 300.
int Interpolate(const std::map<int, int>& points, int level) {
    const auto above = points.lower_bound(level);
    if (above == points.begin()) return above->second;
    const auto below = std::prev(above);
    if (above == points.end()) return below->second;
    const double share = static_cast<double>(level - below->first) / (above->first - below->first);
    return static_cast<int>(std::lround(std::lerp(below->second, above->second, share)));
}

}  // namespace

Value ExpandUpgrades(const Value& weapon, std::vector<Value>& steps) {
    const Value* upgrades = weapon.Find("upgrades");
    if (!upgrades) return weapon;
    if (weapon.Find("properties")) upgrades->Fail("give either 'upgrades' or 'properties'");
    const int id = weapon.Require("id").AsInt();
    if (id < 1 || id > kMaxUpgradedWeaponId) upgrades->Fail("step ids cannot be made from this weapon's id");
    upgrades->AllowOnly({"WeaponBaseAttack", "ShootSpeedRate", "ClipNumber", "ChangeClipSpeed"});

    Value properties = Value::List();
    // Weapon 40 gets chains from 40101, 40201, 40301 and 40401, so ids of different weapons cannot
    // meet.
    int firstId = id * 1000 + 101;
    for (const Value& chain : upgrades->AsMap()) {
        AddChain(chain, firstId, steps);
        // The chains land in `properties` in the order they are read, and `CheckChain` expects a
        // fixed type in each slot.
        properties.Add(firstId);
        firstId += 100;
    }
    Value row = Without(weapon, "upgrades");
    row.Set("properties", properties);
    return row;
}

Value ExpandMonster(const Value& monster, std::vector<Value>& targets, std::vector<Value>& lives) {
    if (!monster.Find("target") && !monster.Find("levels")) return monster;
    const int id = monster.Require("id").AsInt();
    if (const Value* fields = monster.Find("target")) {
        Value& target = targets.emplace_back(MapAt(monster));
        for (const Value& cell : fields->AsMap()) target.Set(cell.Key(), cell);
        target.Set("ID", id);
        if (const Value* scale = monster.Find("scale")) target.Set("Scale", *scale);
    }
    if (const Value* levels = monster.Find("levels")) {
        const double factor = monster.Find("toughness") ? monster["toughness"].AsFloat() : 1;
        Value points = MapAt(*levels);
        // Rounded because `ExpandLevels` reads the points as whole numbers: 25 hit points at
        // toughness 1.5 make 37.5 and become 38.
        for (const Value& point : levels->AsMap()) points.Set(point.Key(), std::round(point.AsInt() * factor));
        Value& life = lives.emplace_back(MapAt(monster));
        life.Set("id", id);
        life.Set("levels", points);
    }
    return Without(Without(Without(Without(monster, "target"), "scale"), "levels"), "toughness");
}

Value ExpandLevels(const Value& monster) {
    const Value* levels = monster.Find("levels");
    if (!levels) return monster;

    std::map<int, int> points;
    for (const Value& point : levels->AsMap()) {
        // A key that is no number becomes 0 and so fails the range check below.
        const int level = engine::ParseInt(point.Key()).value_or(0);
        if (level < 1 || level > kMaxEnemyLevel) point.Fail(fmt::format("levels run from 1 to {}", kMaxEnemyLevel));
        points[level] = point.AsInt();
    }
    if (points.empty()) levels->Fail("give the hit points of at least one level");

    Value row = Without(monster, "levels");
    for (int level = 1; level <= kMaxEnemyLevel; ++level) {
        const std::string column = fmt::format("level{}", level);
        // A column written out in the row wins over the interpolated value.
        if (!row.Find(column)) row.Set(column, Interpolate(points, level));
    }
    return row;
}

}  // namespace packer::tables
