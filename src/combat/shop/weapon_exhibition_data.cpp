/*
 * Supplies the poses and template paths for the guns shown on the main panel and in its purchase
 * display. Two tables, keyed by weapon id, are filled from one list of ids, and GetModelData picks
 * between them by exhibition type.
 */
#include "combat/shop/weapon_exhibition_data.h"

#include "data/ui_manager.h"
#include "engine/scene/scene.h"

namespace {

// A gun needs its id here to have a pose in either table; the order has no effect on the maps.
constexpr int kLadder[] = {40, 41, 43, 44, 45, 47, 42, 46, 35, 48, 49, 50, 51};

std::string NameOf(ExhibitionModelType type) {
    if (type == ExhibitionModelType::MainPanelExhibition) return "MainPanelExhibition";
    if (type == ExhibitionModelType::MainPanelBuy) return "MainPanelBuy";
    // A value outside the enum is logged as its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void ModelData::ApplyTo(engine::Transform& model) const {
    model.SetPosition(postion);
    model.SetEuler(rotation);
    model.SetLocalScale(scale);
}

WeaponExhibitionData::Tables::Tables(bool horizontal)
    : ratio_35(horizontal ? 0.7f : 1),
      ratio_40(horizontal ? 0.7f : 1),
      ratio_41(0.9f),
      ratio_42(horizontal ? 0.8f : 1) {
    const engine::Vec3 buyPosition{320, horizontal ? 567.97f : 568, 98};
    for (const int id : kLadder) {
        mainExhibition[id] = {engine::kOne, {}, engine::kOne};
        // Guns without a ratio of their own share ratio_42: in the horizontal layout 47 gets 0.8,
        // while 40 gets 0.7.
        const float ratio = id == 35 ? ratio_35 : id == 40 ? ratio_40 : id == 41 ? ratio_41 : ratio_42;
        mainByExhibition[id] = {buyPosition, {}, engine::kOne * ratio};
    }
}

const WeaponExhibitionData::Tables& WeaponExhibitionData::Set() {
    // The layout is read just once, so it must be settled before the first call.
    static const Tables tables(UIManager::isHorizontalVersion);
    return tables;
}

ModelData WeaponExhibitionData::GetModelData(int weaponId, ExhibitionModelType type) {
    const std::map<int, ModelData>* table = type == ExhibitionModelType::MainPanelExhibition ? &Set().mainExhibition
                                            : type == ExhibitionModelType::MainPanelBuy      ? &Set().mainByExhibition
                                                                                             : nullptr;
    // An unknown type has no table and ends in the same error as an unknown gun.
    if (table) {
        if (const auto found = table->find(weaponId); found != table->end()) return found->second;
    }

    engine::Log::Error("Model data error:weaponId:{}::{}", weaponId, NameOf(type));
    return {};
}

std::string WeaponExhibitionData::ModelPath(const std::string& weaponName) {
    return (UIManager::isHorizontalVersion ? "WeaponHorizontal/" : "Weapon/") + weaponName;
}
