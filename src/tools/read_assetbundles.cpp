/*
 * Loads asset bundles by several routes and instantiates what they hold below this component's
 * transform. `Start` runs `makeUpTarget` at once, while the methods registered in `Describe` can
 * be called by name. The bow, arm and whole-bundle routes finish later, so they carry a `Ref` to
 * the component and test it before using its transform, as it may be gone by then. `next` and
 * `made` carry over between calls of `makeUpTarget`, so a second call continues the row.
 */
#include "tools/read_assetbundles.h"

#include <filesystem>

#include "data/loading/asset_bundle.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"
#include "framework/device_info.h"
#include "framework/scene_tools/scene_utils.h"
#include "tools/missing_rebuild.h"

namespace QV::Test {
namespace {

using engine::Object;
using engine::Ref;
using Missing::Target_Missing;

constexpr ResCacheMode kFromBundle = ResCacheMode::No_Cache | ResCacheMode::AssetBundle;
constexpr ResCacheMode kFieldScene = ResCacheMode::AssetBundle | ResCacheMode::SceneAdditive;
constexpr std::string_view kFields[] = {"archery", "castle", "city", "citynight", "cliff", "field", "forest", "london"};
constexpr float kTargetSpacing = 5;

}  // namespace

void ReadAssetbundles::Describe(engine::Schema<ReadAssetbundles>& schema) {
    schema.Method("OneWay", &ReadAssetbundles::OneWay)
        .Method("SecondWay", &ReadAssetbundles::SecondWay)
        .Method("loadAll", &ReadAssetbundles::loadAll)
        .Method("makeUpField", &ReadAssetbundles::makeUpField)
        .Method("LoadAllField", &ReadAssetbundles::LoadAllField);
}

void ReadAssetbundles::Start() {
    makeUpTarget();
}

void ReadAssetbundles::makeUpTarget() {
    ResLoaderMgr& loader = ResLoaderMgr::Instance();
    for (const std::string_view name : Missing::TargetNames()) {
        const std::string bundle = "Target/" + engine::ToLower(name);
        // A target without a bundle is passed over before anything is made up or loaded for it.
        if (!std::filesystem::exists(ResLoaderMgr::getBasePath(bundle))) continue;
        Target_Missing::MakeUpMesh(name);
        const Ref<Object> asset = loader.Load(bundle, SceneUtils::findAssetName(name).value_or(""), kFromBundle);
        const Ref<Object> target = asset ? engine::Instantiate(asset, GetTransform()) : nullptr;
        // Runs whether or not the load succeeded, and after the instantiation, which needs the
        // loaded asset.
        loader.UnLoad(bundle);
        if (!target) continue;
        // `next` grows just for targets that were made, so a skipped one leaves no gap: the first
        // stands at x = 0, the second at 5, the third at 10.
        target->GetTransform()->SetLocalPosition({next, 0, 0});
        next += kTargetSpacing;
        ++made;
        Target_Missing::MakeUpShader(name, target);
        Target_Missing::MakeUpAnimation(name, target);
    }
    Target_Missing::Clean();
}

void ReadAssetbundles::OneWay() {
    ResLoaderMgr::Instance().LoadAsync<Object>(
        "Bow/settype001_bow", "", ResCacheMode::No_Cache | ResCacheMode::AssetBundle, nullptr,
        [self = Ref(this)](Ref<Object> bow, const std::string&, const std::string&) {
            if (bow && self) engine::Instantiate(bow, self->GetTransform());
        });
}

void ReadAssetbundles::SecondWay() {
    StartRoutine(ReadArm(Ref(this)));
}

// Static, with the `Ref` as a parameter, so that the coroutine's frame holds its own reference
// across the wait instead of a bare `this`.
engine::Routine ReadAssetbundles::ReadArm(Ref<ReadAssetbundles> self) {
    co_await engine::NextStep();
    const std::string path = engine::Paths::Package() + "/Arm/arm01.ab";
    const auto bundle = std::filesystem::exists(path) ? Loader::AssetBundle::Open(path) : nullptr;
    const auto arm =
        bundle ? Loader::Resource<Object>::From(bundle->LoadAsset(Loader::Resource<Object>::kKind, "arm01")) : nullptr;
    // A missing file and a bundle that does not open both end here as a null arm, so one warning
    // covers them.
    if (!arm) {
        engine::Log::Warning("{} could not be read", path);
        co_return;
    }
    if (self) engine::Instantiate(arm, self->GetTransform());
}

void ReadAssetbundles::loadAll() {
    ResLoaderMgr::Instance().LoadAssetsAsync<Object>(
        "Target/cmsdefault", std::nullopt, [self = Ref(this)](std::vector<Ref<Object>> assets, const std::string&) {
            for (const Ref<Object>& asset : assets) {
                if (asset && self) engine::Instantiate(asset, self->GetTransform());
            }
        });
}

// The callback uses nothing of the component, so it captures no `Ref`; the mending has to wait for
// it because the scene is not there before.
void ReadAssetbundles::makeUpField() {
    ResLoaderMgr::Instance().LoadSceneAsync("BG/archery", kFieldScene, nullptr, [](const std::string& name) {
        Missing::Field_Missing::MakeUp(SceneUtils::getAssetName(name));
    });
}

// Eight loads are started without waiting for one another, and without the callback by which
// `makeUpField` mends its scene.
void ReadAssetbundles::LoadAllField() {
    for (const std::string_view field : kFields) {
        ResLoaderMgr::Instance().LoadSceneAsync("BG/" + std::string(field), kFieldScene);
    }
}

}  // namespace QV::Test
