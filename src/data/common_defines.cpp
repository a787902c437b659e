/*
 * Translates between names in the data and enum values, and lists the announcer's sounds by score.
 * Both name lookups go through `ByName`, where a name's position in its table is the enum value,
 * and `getMaterialName` reads the same table the other way.
 */
#include "data/common_defines.h"

#include <span>

#include "framework/sound/sound_enum.h"

namespace QV::Data::CommonDefines {
namespace {

// The order must match the values of `EnvMaterials`: "wood" stands at index 3, so it becomes value
// 3. A new material has to take the same place in both.
constexpr std::string_view kMaterialNames[] = {
    "None",        "grass", "rock",  "wood",  "wood_big",          "metal",
    "concrete",    "sand",  "cloth", "brick", "wood_big_Shot_gun", "wood_big_crossBow",
    "Zombie_Fire", "miss"};
constexpr std::string_view kHitTypeNames[] = {"None", "Ground", "Wall", "Target", "Door"};

template <class Enum>
Enum ByName(std::span<const std::string_view> names, std::string_view name) {
    for (int value = 0; value < std::ssize(names); ++value) {
        if (names[value] == name) return static_cast<Enum>(value);
    }
    return Enum::None;
}

}  // namespace

using Sound::SoundEnum;
using enum SoundEnum;

// `None` at index 0 keeps index and score equal, so a score of 5 finds `VO_5`.
const std::array<SoundEnum, 17> SOUND_SCORE_SE = {None, VO_1,  VO_2,  VO_3,  VO_4,  VO_5,  VO_6,  VO_7, VO_8,
                                                  VO_9, VO_10, VO_11, VO_12, VO_13, VO_14, VO_15, VO_16};
const std::array<SoundEnum, 17> SOUND_POINTSCORE_SE = {
    None,      VO_1POINT,  VO_2POINT,  VO_3POINT,  VO_4POINT,  VO_5POINT,  VO_6POINT,  VO_7POINT, VO_8POINT,
    VO_9POINT, VO_10POINT, VO_11POINT, VO_12POINT, VO_13POINT, VO_14POINT, VO_15POINT, VO_16POINT};
// Ends at 15, one score earlier than the other two.
const std::array<SoundEnum, 16> SOUND_POINTSCORE_SE_CN = {None,     SE_1_CN,  SE_2_CN,  SE_3_CN, SE_4_CN,  SE_5_CN,
                                                          SE_6_CN,  SE_7_CN,  SE_8_CN,  SE_9_CN, SE_10_CN, SE_11_CN,
                                                          SE_12_CN, SE_13_CN, SE_14_CN, SE_15_CN};

bool IsEmptyString(std::string_view data) {
    return data.empty() || data == "none";
}

EnvMaterials getMaterial(std::string_view mTag) {
    return ByName<EnvMaterials>(kMaterialNames, mTag);
}

std::string_view getMaterialName(EnvMaterials material) {
    // A negative value becomes a huge index here, so the one comparison below rejects both ends.
    const auto index = static_cast<std::size_t>(material);
    return index < std::size(kMaterialNames) ? kMaterialNames[index] : "";
}

HitObjectType getHitType(std::string_view mLayer) {
    return ByName<HitObjectType>(kHitTypeNames, mLayer);
}

}  // namespace QV::Data::CommonDefines
