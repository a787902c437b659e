#include "data/common_defines.h"

#include <span>

namespace QV::Data::CommonDefines {
namespace {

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

bool IsEmptyString(std::string_view data) {
    return data.empty() || data == "none";
}

EnvMaterials getMaterial(std::string_view mTag) {
    return ByName<EnvMaterials>(kMaterialNames, mTag);
}

HitObjectType getHitType(std::string_view mLayer) {
    return ByName<HitObjectType>(kHitTypeNames, mLayer);
}

}  // namespace QV::Data::CommonDefines
