#include "data/loading/equip_prefab_loader.h"

#include <stdexcept>

#include "data/loading/renderer_gather.h"
#include "data/loading/res_loader_mgr.h"
#include "framework/scene_tools/scene_utils.h"

using engine::Object;
using engine::Ref;
using engine::Transform;

void EquipPrefabLoader::init(const std::string& assetName, const DetectHardware* hardware, EquipType equip) {
    mPrefabName = assetName;
    mEquipType = equip;
    mHardwareConf = hardware;
    mPrefabPath = IEquipPath::pathGenerator(equip).assetPath(assetName);
}

void EquipPrefabLoader::skip(const std::vector<std::string>& /*skinPaths*/) {
    throw std::logic_error("Do NOT SUPPORT CHANGE SKIN RIGHT NOW!");
}

void EquipPrefabLoader::LoadAsync(Ref<Transform> root, OnLoaded onLoaded) {
    if (mPrefabPath.empty()) return;
    ResLoaderMgr::Instance().LoadAsync(mPrefabPath, [root, onLoaded, hardware = mHardwareConf](Ref<Object> prefab) {
        const Ref<Object> instance = Place(prefab, root, hardware);
        if (onLoaded) onLoaded(instance);
    });
}

Ref<Object> EquipPrefabLoader::Place(Ref<Object> prefab, Ref<Transform> root, const DetectHardware* hardware) {
    const Ref<Object> instance = engine::Instantiate(prefab);
    instance->GetTransform()->SetLocalPosition({});
    SceneUtils::AddChild(instance, root);

    const Ref<RendererGather> gather = instance->GetComponentInChildren<RendererGather>();
    if (gather && hardware) gather->ApplyMaterial(hardware->m_feature());
    return instance;
}
