#pragma once

#include <string_view>

/// The bar of the newer result screen of target practice: the ten levels of a decade, with keys and boxes at fixed
/// places. A won level whose bar grants a key pays it, with its count, its mark and the level's key record, in the
/// write of the settlement that passes the level, so that a kill leaves the key with the level or neither. A box is
/// dealt on its own screen; the settlement only records it as due, and the box's own write clears that, so that a
/// box that a kill kept from landing opens at the next level won.
namespace ResultBar {

/// The preference key of the level whose box is due; 0 for none.
inline constexpr std::string_view kBoxDue = "REWARD_BOX_DUE";
/// The keys that one round of the slot machine takes, which the third key opens.
inline constexpr int kKeysPerRound = 3;

/// The place of a level on the bar of its decade: 1 to 10.
int DecadePosition(int level);

/// What the bar of a won level looks at.
struct Standing {
    /// The last level whose bar reward was handed out ("REWARD_MAX_LEVEL").
    int rewardMark = 0;
    /// The highest level passed, this one counted.
    int maxLevel = 0;
    /// The place of the level played.
    int placePlayed = 0;
    bool keyDropped = false;
};

/// The result reaches a place of the bar for the first time: the highest level passed, just played, and beyond the
/// mark.
bool IsNewRewardLevel(const Standing& standing);
/// A dropped key is granted on a replay, and at a key place (1, 4, 7) beyond the first decade.
bool GrantsKey(const Standing& standing);
/// A box opens when the fifth or tenth level is first passed, and at each box place (3, 8, 10) beyond.
bool OpensBox(const Standing& standing);

/// Called within the settlement's write that passes the level, with the battle's result in `PlayerProxy`: records
/// the dropped key and, where the bar grants it, adds it and moves the mark; records the box that the bar will open
/// as due. Keeps the mark as it stood before in the result, for the result screen. Later calls for the same result
/// change nothing.
void PayWithSettlement();

}  // namespace ResultBar
