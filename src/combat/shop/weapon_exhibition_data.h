#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

enum class ExhibitionModelType { MainPanelExhibition, MainPanelBuy };

/// A display model's pose in the world.
struct ModelData {
    void ApplyTo(engine::Transform& model) const;

    engine::Vec3 postion, rotation, scale;
};

/// Where the main panel and its purchase display put each gun. The tables are made on first use, for the layout of
/// that moment, and stay so.
class WeaponExhibitionData {
public:
    /// A gun that the table lacks is logged and gets all zeros, which hides its model.
    static ModelData GetModelData(int weaponId, ExhibitionModelType type);
    /// The template of the model that these poses are for.
    static std::string ModelPath(const std::string& weaponName);

private:
    /// The class-wide values: the purchase display's scales by gun, and the two tables by weapon id.
    struct Tables {
        explicit Tables(bool horizontal);

        float ratio_35, ratio_40, ratio_41, ratio_42;
        std::map<int, ModelData> mainExhibition, mainByExhibition;
    };
    static const Tables& Set();
};
