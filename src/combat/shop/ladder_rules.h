#pragma once

#include <span>

#include "data/profile/save_records.h"

/// What a gun of the ladder is to the player. Only the gun being upgraded can be for sale.
enum class GunStanding { Owned, ForSale, Locked };

/// `index` counts from 0.
GunStanding StandingAt(int index, const PlayerConfig& record);

/// The index of the last gun that the player owns; never below 0.
int HighestOwnedIndex(int ladderSize, const PlayerConfig& record);

/// The row at which the finger points: the first that costs no more than the last affordable one, or -1.
/// A row that cannot be paid for counts as 0.
int GuidedRow(std::span<const int> affordableCosts);
