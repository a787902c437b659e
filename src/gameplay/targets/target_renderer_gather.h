#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
struct FieldLight;
enum class Material_Feature;
enum class Shadow_Feature;

/// Gives a target's renderers the planar shadow and the highlights that the device can afford.
///
/// It edits shared materials, so on creation it swaps the ones that all models come with for twins that only targets
/// use. Without a list it takes every lit mesh below it.
class TargetRendererGather : public engine::Component {
public:
    static constexpr std::string_view NO_SHADOW = "Unlit/NoShadowPlanar";
    static constexpr std::string_view HARD_SHADOW = "Unlit/HardShadowPlanar";
    static constexpr std::string_view SOFT_SHADOW = "Unlit/SoftShadowPlanar";

    static void Describe(engine::Schema<TargetRendererGather>& schema);

    void ApplyShadow(Shadow_Feature shadow_type, const FieldLight& field_env, float ground_height);
    void ApplySpecular(Material_Feature material_type, const FieldLight& field_env);
    /// This target alone.
    void TurnGray();

    void OnCreate() override;

private:
    std::vector<std::shared_ptr<engine::Material>> SharedMaterials() const;

    std::vector<engine::Ref<engine::Renderer>> Renderers;
    /// It shines like metal.
    bool enable_gross = false;
};
