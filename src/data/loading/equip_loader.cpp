#include "data/loading/equip_loader.h"

#include "data/common_defines.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "framework/scene_tools/scene_utils.h"

using engine::Object;
using engine::Ref;
using engine::Texture;
using engine::Transform;

void EquipLoader::init(const std::string& assetName, const std::string& skinName, EquipType kind) {
    const IEquipPath& paths = IEquipPath::pathGenerator(kind);
    asset_file_path = paths.assetPath(assetName);
    asset_names = {assetName};

    requiredLoadSkin = !QV::Data::CommonDefines::IsEmptyString(skinName);
    if (!requiredLoadSkin) return;
    assetImg_file_path = paths.assetPath(skinName);
    assetImg_names = {skinName};
}

void EquipLoader::loadAsync(Ref<Transform> parent, OnLoaded onLoaded) {
    if (asset_file_path.empty()) return;
    const auto place = [loader = *this, parent, onLoaded](const Models& models, const std::string& name) {
        const Ref<Object> instance = Place(models, name, parent);
        loader.loadSkin(instance);
        if (onLoaded) onLoaded(instance);
    };
    ResLoaderMgr::Instance().LoadAssetsAsync(asset_file_path, asset_names, place);
}

Ref<Object> EquipLoader::loadSync(Ref<Transform> parent) {
    if (asset_file_path.empty()) return nullptr;
    const Models models = ResLoaderMgr::Instance().LoadAssets(asset_file_path, asset_names);
    const Ref<Object> instance = Place(models, asset_names.front(), parent);
    loadSkin(instance);
    return instance;
}

void EquipLoader::loadSkin(Ref<Object> instance) const {
    if (!instance || !requiredLoadSkin) return;
    const auto dress = [instance](const Skins& skins, const std::string&) { Dress(instance, skins); };
    ResLoaderMgr::Instance().LoadAssetsAsync<Texture>(assetImg_file_path, assetImg_names, dress);
}

Ref<Object> EquipLoader::Place(const Models& models, const std::string& name, Ref<Transform> parent) {
    if (models.empty() || !models.front()) return nullptr;
    const Ref<Object> instance = engine::Instantiate(models.front());
    instance->SetName(name);
    SceneUtils::AddChild(instance, parent);
    return instance;
}

void EquipLoader::Dress(Ref<Object> instance, const Skins& skins) {
    if (!instance || skins.empty() || !skins.front()) return;
    for (const auto& renderer : instance->GetComponentsInChildren<engine::Renderer>(/*includeInactive=*/true)) {
        if (!renderer.As<engine::MeshRenderer>() && !renderer.As<engine::SkinnedMeshRenderer>()) continue;
        if (const auto material = renderer->OwnMaterial()) material->SetMainTexture(skins.front());
    }
}

void BowLoader::loadAsync(Ref<Transform> parent, OnLoaded onLoaded) {
    if (!requiredLoadSkin) return LoadModel(parent, {}, std::move(onLoaded));
    const auto loadModel = [loader = *this, parent, onLoaded](const Skins& skins, const std::string&) {
        loader.LoadModel(parent, skins, onLoaded);
    };
    ResLoaderMgr::Instance().LoadAssetsAsync<Texture>(assetImg_file_path, assetImg_names, loadModel);
}

void BowLoader::LoadModel(Ref<Transform> parent, const Skins& skins, OnLoaded onLoaded) const {
    if (asset_file_path.empty()) return;
    const auto place = [parent, skins, onLoaded](const Models& models, const std::string& name) {
        const Ref<Object> instance = Place(models, name, parent);
        Dress(instance, skins);
        if (onLoaded) onLoaded(instance);
    };
    ResLoaderMgr::Instance().LoadAssetsAsync(asset_file_path, asset_names, place);
}

Ref<Object> BowLoader::loadSync(Ref<Transform> parent) {
    if (asset_file_path.empty()) return nullptr;
    ResLoaderMgr& loader = ResLoaderMgr::Instance();
    const Skins skins = requiredLoadSkin ? loader.LoadAssets<Texture>(assetImg_file_path, assetImg_names) : Skins();
    const Ref<Object> instance = Place(loader.LoadAssets(asset_file_path, asset_names), asset_names.front(), parent);
    Dress(instance, skins);
    return instance;
}
