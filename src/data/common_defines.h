#pragma once

#include <array>
#include <string_view>

#include "data/surface_kinds.h"

namespace QV::Sound {
enum class SoundEnum;
}

namespace QV::Data::CommonDefines {

/// Rows leave an optional name empty, or write "none".
bool IsEmptyString(std::string_view data);
// Both go by the exact name, and give `None` for any other.
EnvMaterials getMaterial(std::string_view mTag);
HitObjectType getHitType(std::string_view mLayer);
/// The tag that stands for it.
std::string_view getMaterialName(EnvMaterials material);

// The announcer's calls, by score. Score 0 has `None`.
extern const std::array<Sound::SoundEnum, 17> SOUND_SCORE_SE;
extern const std::array<Sound::SoundEnum, 17> SOUND_POINTSCORE_SE;
extern const std::array<Sound::SoundEnum, 16> SOUND_POINTSCORE_SE_CN;

}  // namespace QV::Data::CommonDefines
