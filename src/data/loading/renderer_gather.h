#pragma once

#include <string>

#include "data/loading/equip_path.h"
#include "engine/scene/component.h"
#include "framework/detect_hardware.h"

namespace engine {
class Renderer;
}

/// Switches a piece of equipment to the variant of its material that suits the device. The material is named after
/// its kind and its feature, as "Bow_PBR", and its variants lie in the folder of that kind.
class RendererGather : public engine::Component {
public:
    static void Describe(engine::Schema<RendererGather>& schema);

    /// Reads the present material's name, and throws when it breaks the rule.
    void init();
    /// The variant is in place in a later step.
    void ApplyMaterial(Material_Feature feature);
    /// Lights a `MOBILESPEC` material with a field's sun. Other materials need no telling.
    void ApplyMaterial(engine::Color sunColor, engine::Vec3 sunDirection);

    engine::Ref<engine::Renderer> Fit_Renderer;

private:
    std::string default_mat_name;
    Material_Feature default_mat_type{};
    Material_Feature cur_mat_type{};
    EquipType default_equip_type = EquipType::Arm;
};
