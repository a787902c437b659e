/*
 * Sends small values to the profile or the preferences by one switch, which both functions test
 * first so that reads and writes agree.
 */
#include "data/shared/practice_values.h"

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace PracticeValues {

int Get(std::string_view key, int fallback) {
    if (!Player::keepsPracticeWeapons) return Preferences::GetInt(key, fallback);
    // Only a missing entry falls back; a kept 0 is returned as 0.
    const auto* kept = Player::instance().KeptValue(key);
    return kept ? kept->value() : Preferences::GetInt(key, fallback);
}

void Set(std::string_view key, int value) {
    if (!Player::keepsPracticeWeapons) return Preferences::SetInt(key, value);
    Player::instance().SetKeptValue(key, value);
}

}  // namespace PracticeValues
