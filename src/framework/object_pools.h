#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace kestrix {

/// Keeps short-lived objects for reuse, by template. The pool and what waits in it go with the pool's scene.
class ObjectPools : public engine::Component {
public:
    static void Describe(engine::Schema<ObjectPools>& schema);

    static engine::Ref<ObjectPools> Instance();
    /// An active object of that template, with this local pose under `parent`. Empty for a missing template.
    static engine::Ref<engine::Object> GetObject(engine::Ref<engine::Object> prefab, engine::Vec3 position = {},
                                                 engine::Quat rotation = {},
                                                 engine::Ref<engine::Transform> parent = nullptr);
    /// Takes an object back. One that is gone, or is back already, is skipped; a stranger is logged and left alone.
    static void Destroy(engine::Ref<engine::Object> object);

    /// Fills the pool with the templates listed in content.
    void InitPreloadObj();

    void OnEnable() override;

private:
    struct PreloadedPrefab {
        static void Describe(engine::Schema<PreloadedPrefab>& schema);

        engine::Ref<engine::Object> m_Prefab;
        int m_Count = 0;
    };

    engine::Ref<engine::Object> ObjectFromPool(int prefabId);
    void DestroyInternal(engine::Ref<engine::Object> object);

    static inline engine::Ref<ObjectPools> s_Instance;

    std::vector<PreloadedPrefab> m_PreloadedPrefabs;

    std::unordered_map<int, std::vector<engine::Ref<engine::Object>>> m_GameObjectPool;
    /// For each object that is out.
    std::unordered_map<int, int> m_InstantID2PrefabIDDict;
};

}  // namespace kestrix
