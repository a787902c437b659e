#pragma once

#include <vector>

namespace support {

/// The ids of the shipped target-practice levels, in the order of their places on the map, as the packer compiles
/// them from content/: a test that covers every level takes them from here, so that a new level needs no edit of it.
const std::vector<int>& PracticeLevelIds();
/// The number of shipped combat stages, whose ids run from 1, likewise.
int CombatStageCount();

}  // namespace support
