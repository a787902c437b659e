#pragma once

#include <string_view>

/// Small values by preference key that go with what target practice pays: the winnings not yet added to the dollars,
/// the mark of the last reward handed out, the count of videos toward a weapon. Where the profile keeps the practice
/// progress (`Player::keepsPracticeWeapons`) they are written with it, so that a payout and its mark land in the same
/// write, which a kill leaves whole or not at all; a key that the profile holds no entry for still reads as the
/// preference of that key. Elsewhere they are the preferences themselves. Main thread only.
namespace PracticeValues {

int Get(std::string_view key, int fallback = 0);
/// Saves at once with the profile, or at the end of the step with the preferences; a `Player::SaveTogether` holds
/// the first back.
void Set(std::string_view key, int value);

}  // namespace PracticeValues
