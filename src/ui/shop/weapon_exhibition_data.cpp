/*
 * Tells where a weapon's model stands, how it is turned and how large it is, for each place that
 * exhibits it. The placements sit in a table keyed by weapon id and place, which the first lookup
 * builds. The caller applies the result to a model, whose path also depends on the orientation of
 * the screen.
 */
#include "ui/shop/weapon_exhibition_data.h"

#include <map>

#include "data/ui_manager.h"
#include "engine/scene/scene.h"

namespace {

using Placements = std::map<std::pair<int, ExhibitionModelType>, ModelData>;

// The order of the tests matters: 41 gives 0.9 in both orientations, while 35 gives 0.7 on a
// horizontal screen and 1 on a vertical one.
float BuyScale(int weaponId, bool horizontal) {
    if (weaponId == 41) return 0.9f;
    if (!horizontal) return 1;
    return weaponId == 35 || weaponId == 40 ? 0.7f : 0.8f;
}

Placements MakePlacements(bool horizontal) {
    const engine::Vec3 buyPosition{320, horizontal ? 567.97f : 568, 98};
    Placements placements;
    // An id must be in this list to have any placement; BuyScale alone does not add one.
    for (const int id : {40, 41, 43, 44, 45, 47, 42, 46, 35, 48, 49, 50, 51}) {
        placements[{id, ExhibitionModelType::MainPanelExhibition}] = {engine::kOne, {}, engine::kOne};
        placements[{id, ExhibitionModelType::MainPanelBuy}] = {
            buyPosition, {}, engine::kOne * BuyScale(id, horizontal)};
    }
    return placements;
}

std::string NameOf(ExhibitionModelType type) {
    if (type == ExhibitionModelType::MainPanelExhibition) return "MainPanelExhibition";
    if (type == ExhibitionModelType::MainPanelBuy) return "MainPanelBuy";
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void ModelData::ApplyTo(engine::Transform& model) const {
    model.SetPosition(postion);
    model.SetEuler(rotation);
    model.SetLocalScale(scale);
}

ModelData WeaponExhibitionData::GetModelData(int weaponId, ExhibitionModelType type) {
    // Built once, with the orientation of that moment, so the flag must be set before the first
    // lookup.
    static const Placements placements = MakePlacements(UIManager::isHorizontalVersion);
    const auto found = placements.find({weaponId, type});
    if (found != placements.end()) return found->second;

    // An unknown pair is logged and gets a default-constructed placement, so the caller cannot
    // tell it from a real one.
    engine::Log::Error("Model data error:weaponId:{}::{}", weaponId, NameOf(type));
    return {};
}

std::string WeaponExhibitionData::ModelPath(const std::string& weaponName) {
    return (UIManager::isHorizontalVersion ? "WeaponHorizontal/" : "Weapon/") + weaponName;
}
