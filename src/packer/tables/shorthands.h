#pragma once

#include <vector>

#include "engine/core/value.h"

// Short ways to write what would take many rows or columns. Each gives the row as it could have been written out.
namespace packer::tables {

/// Turns a weapon's `upgrades` into `properties`, and appends the chains' rows to `steps`.
engine::Value ExpandUpgrades(const engine::Value& weapon, std::vector<engine::Value>& steps);

/// Appends the target row and the hit-point row that a monster's `target` and `levels` stand for.
engine::Value ExpandMonster(const engine::Value& monster, std::vector<engine::Value>& targets,
                            std::vector<engine::Value>& lives);

/// Turns a monster's `levels`, hit points at a few levels, into `level1` to `level100`.
engine::Value ExpandLevels(const engine::Value& monster);

}  // namespace packer::tables
