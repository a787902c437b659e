/*
 * Chooses shaders, keywords and light values for the materials of a target. `OnCreate` settles the
 * renderer list and swaps common materials for the targets' own, which must come before
 * `ApplyShadow` and `ApplySpecular`, as those write into whatever shared materials the renderers
 * then hold. `TurnGray` works on a renderer's own material instead. Empty renderers and missing
 * materials are passed over throughout.
 */
#include "gameplay/targets/target_renderer_gather.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "framework/detect_hardware.h"
#include "gameplay/targets/field_light.h"

using engine::Material;

namespace {

// A shader counts by its name or by having shadow data; a missing material or shader counts as
// unlit.
bool IsLit(const std::shared_ptr<Material>& material) {
    const auto shader = material ? material->GetShader() : nullptr;
    return shader && (shader->name == "Lit" || shader->shadow.has_value());
}

// This compares the material objects themselves, so a copy with equal settings is not common and
// keeps its place in `OnCreate`.
bool IsCommon(const std::shared_ptr<Material>& material) {
    const auto is = [&](std::string_view path) { return material == engine::Resources::Load<Material>(path); };
    return material && (is("Materials/Lit") || is("Materials/Metal"));
}

// Whatever is neither soft nor hard, `Disable_Shadow` included, gets the shader without a shadow.
std::string_view ShaderFor(Shadow_Feature shadow) {
    switch (shadow) {
        case Shadow_Feature::Soft_Shadow: return TargetRendererGather::SOFT_SHADOW;
        case Shadow_Feature::Hard_Shadow: return TargetRendererGather::HARD_SHADOW;
        default: return TargetRendererGather::NO_SHADOW;
    }
}

// Packs a direction and one number into a shader vector: `ApplyShadow` sends the ground height in
// w, `ApplySpecular` sends 0.
engine::Vec4 WithW(engine::Vec3 v, float w) {
    return {v.x, v.y, v.z, w};
}

}  // namespace

void TargetRendererGather::Describe(engine::Schema<TargetRendererGather>& schema) {
    schema.Field("Renderers", &TargetRendererGather::Renderers)
        .Field("enable_gross", &TargetRendererGather::enable_gross);
}

void TargetRendererGather::OnCreate() {
    // A list that was filled in beforehand turns the search off entirely, even if it leaves out
    // some lit meshes.
    if (Renderers.empty()) {
        for (const auto& mesh : GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (IsLit(mesh->SharedMaterial())) Renderers.push_back(mesh);
        }
    }
    const auto twin = engine::Resources::Load<Material>(enable_gross ? "Materials/TargetMetal" : "Materials/Target");
    for (const auto& renderer : Renderers) {
        // Only the common materials are replaced; a renderer with a special material keeps it, and
        // later calls then edit that one.
        if (renderer && IsCommon(renderer->SharedMaterial())) renderer->SetMaterial(twin);
    }
}

// A material used by two renderers is listed twice, so callers may only do things to it that can
// be repeated.
std::vector<std::shared_ptr<Material>> TargetRendererGather::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& renderer : Renderers) {
        if (renderer && renderer->SharedMaterial()) materials.push_back(renderer->SharedMaterial());
    }
    return materials;
}

void TargetRendererGather::ApplyShadow(Shadow_Feature shadow_type, const FieldLight& field_env, float ground_height) {
    const auto shader = engine::Shader::Find(ShaderFor(shadow_type));
    for (const auto& material : SharedMaterials()) {
        // The shader is set before the check below, because switching shadows off also needs its
        // own shader.
        material->SetShader(shader);
        if (shadow_type == Shadow_Feature::Disable_Shadow) continue;

        if (shadow_type == Shadow_Feature::Soft_Shadow) material->EnableKeyword("_FadeByHeight");
        material->EnableKeyword("_UpperGround");
        material->SetVector("_LightDir", WithW(field_env.sunDirection, ground_height));
        material->SetColor("_ShadowColor", field_env.shadowColor);
    }
}

void TargetRendererGather::ApplySpecular(Material_Feature material_type, const FieldLight& field_env) {
    // This level leaves before any keyword is touched, `GRAY_OFF` included.
    if (material_type == Material_Feature::MOBILEDIFF) return;
    for (const auto& material : SharedMaterials()) {
        material->EnableKeyword("GRAY_OFF");
        if (enable_gross) {
            material->EnableKeyword("METALLIC_ON");
            material->SetColor("_LightColor", field_env.sunColor);
            material->SetVector("_LightDir", WithW(field_env.sunDirection, 0));
        } else {
            // A shared material keeps its keywords between calls, so the metal one is switched off
            // explicitly.
            material->DisableKeyword("METALLIC_ON");
        }
    }
}

void TargetRendererGather::TurnGray() {
    for (const auto& renderer : Renderers) {
        // `OwnMaterial` keeps the change to this renderer; the shared material would gray other
        // targets too.
        const auto material = renderer ? renderer->OwnMaterial() : nullptr;
        if (!material) continue;
        material->DisableKeyword("GRAY_OFF");
        material->EnableKeyword("GRAY_ON");
    }
}
