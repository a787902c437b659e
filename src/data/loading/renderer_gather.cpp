#include "data/loading/renderer_gather.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "data/loading/res_loader_mgr.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace {

using engine::Material;

template <class Enum>
using Named = std::pair<Enum, std::string_view>;

constexpr std::array<Named<EquipType>, 4> kKinds{{
    {EquipType::Arm, "Arm"},
    {EquipType::Bow, "Bow"},
    {EquipType::Arrow, "Arrow"},
    {EquipType::Crosshair, "Crosshair"},
}};
constexpr std::array<Named<Material_Feature>, 3> kFeatures{{
    {Material_Feature::PBR, "PBR"},
    {Material_Feature::MOBILESPEC, "MOBILESPEC"},
    {Material_Feature::MOBILEDIFF, "MOBILEDIFF"},
}};

struct Variant {
    EquipType kind;
    Material_Feature feature;
    std::string materialName;
};

Variant FindVariant(const auto& matches) {
    for (const auto& [kind, kindName] : kKinds) {
        for (const auto& [feature, featureName] : kFeatures) {
            const Variant variant{kind, feature, fmt::format("{}_{}", kindName, featureName)};
            if (matches(variant)) return variant;
        }
    }
    throw std::runtime_error("The formular of the name of material is not supported.");
}

void MakeMetallic(Material& material) {
    material.DisableKeyword("GRAY_ON");
    material.DisableKeyword("METALLIC_OFF");
    material.EnableKeyword("GRAY_OFF");
    material.EnableKeyword("METALLIC_ON");
}

}  // namespace

void RendererGather::Describe(engine::Schema<RendererGather>& schema) {
    schema.Field("Fit_Renderer", &RendererGather::Fit_Renderer);
}

void RendererGather::init() {
    if (!Fit_Renderer) return;
    const auto material = Fit_Renderer->SharedMaterial();
    default_mat_name = material ? material->name : "";

    const Variant present = FindVariant([&](const Variant& each) { return each.materialName == default_mat_name; });
    default_equip_type = present.kind;
    default_mat_type = cur_mat_type = present.feature;
}

void RendererGather::ApplyMaterial(Material_Feature feature) {
    init();
    if (!Fit_Renderer || default_mat_type == feature) return;
    cur_mat_type = feature;

    const Variant wanted =
        FindVariant([&](const Variant& each) { return each.kind == default_equip_type && each.feature == feature; });
    const std::string path = IEquipPath::pathGenerator(wanted.kind).assetPath(wanted.materialName);
    ResLoaderMgr::Instance().LoadAsync<Material>(this, path, [this, feature](std::shared_ptr<Material> material) {
        if (feature == Material_Feature::MOBILESPEC) MakeMetallic(*material);
        if (Fit_Renderer) Fit_Renderer->SetMaterial(std::move(material));
    });
}

void RendererGather::ApplyMaterial(engine::Color sunColor, engine::Vec3 sunDirection) {
    if (!Fit_Renderer || cur_mat_type != Material_Feature::MOBILESPEC) return;
    const auto material = Fit_Renderer->SharedMaterial();
    if (!material) return;
    material->SetColor("_LightColor", sunColor);
    material->SetVector("_LightDir", {sunDirection.x, -sunDirection.y, sunDirection.z, 0});
}
