#include "data/shared/practice_values.h"

#include "data/profile/player.h"
#include "data/records/PlayerInfo.pb.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace PracticeValues {

bool Has(std::string_view key) {
    if (!Player::keepsPracticeWeapons) return Preferences::HasKey(key);
    const auto* kept = Player::instance().KeptValue(key);
    return kept ? kept->has_value() : Preferences::HasKey(key);
}

int Get(std::string_view key, int fallback) {
    if (!Player::keepsPracticeWeapons) return Preferences::GetInt(key, fallback);
    const auto* kept = Player::instance().KeptValue(key);
    if (!kept) return Preferences::GetInt(key, fallback);
    return kept->has_value() ? kept->value() : fallback;
}

void Set(std::string_view key, int value) {
    if (!Player::keepsPracticeWeapons) return Preferences::SetInt(key, value);
    Player::instance().SetKeptValue(key, value);
}

void Delete(std::string_view key) {
    if (!Player::keepsPracticeWeapons) return Preferences::DeleteKey(key);
    Player::instance().SetKeptValue(key, std::nullopt);
}

}  // namespace PracticeValues
