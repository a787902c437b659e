/*
 * Lends out objects and takes them back with two tables: what waits under each template's id, and
 * which template each lent object came from. GetObject writes the second record and
 * DestroyInternal removes it, so the record is what allows an object to be returned. The static
 * calls work on one shared pool, created when first needed.
 */
#include "framework/object_pools.h"

#include "engine/scene/scene.h"

namespace kestrix {

using engine::Object;
using engine::Ref;

void ObjectPools::PreloadedPrefab::Describe(engine::Schema<PreloadedPrefab>& schema) {
    schema.Field("m_Prefab", &PreloadedPrefab::m_Prefab).Field("m_Count", &PreloadedPrefab::m_Count);
}

void ObjectPools::Describe(engine::Schema<ObjectPools>& schema) {
    schema.Field("m_PreloadedPrefabs", &ObjectPools::m_PreloadedPrefabs);
}

Ref<ObjectPools> ObjectPools::Instance() {
    if (!s_Instance) s_Instance = Object::Create("Object Pool")->AddComponent<ObjectPools>();
    return s_Instance;
}

void ObjectPools::OnEnable() {
    if (!s_Instance) s_Instance = this;
}

Ref<Object> ObjectPools::GetObject(Ref<Object> prefab, engine::Vec3 position, engine::Quat rotation,
                                   Ref<engine::Transform> parent) {
    if (!prefab) return nullptr;
    const Ref<ObjectPools> pool = Instance();
    Ref<Object> object = pool->ObjectFromPool(prefab->InstanceId());
    if (object) {
        object->GetTransform()->SetParent(parent, false);
    } else {
        object = engine::Instantiate(prefab, parent);
    }
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalRotation(rotation);
    pool->m_InstantID2PrefabIDDict[object->InstanceId()] = prefab->InstanceId();
    // A reused object was hidden until now, so it becomes active with its parent and pose already
    // set.
    object->SetActive(true);
    return object;
}

Ref<Object> ObjectPools::ObjectFromPool(int prefabId) {
    auto& waiting = m_GameObjectPool[prefabId];
    Ref<Object> object;
    // Takes the latest return first, and discards entries whose object has since gone.
    for (; !object && !waiting.empty(); waiting.pop_back()) object = waiting.back();
    return object;
}

void ObjectPools::Destroy(Ref<Object> object) {
    if (object) Instance()->DestroyInternal(object);
}

void ObjectPools::DestroyInternal(Ref<Object> object) {
    const auto record = m_InstantID2PrefabIDDict.extract(object->InstanceId());
    if (!record) {
        // A second return finds no record, but the object already hangs under the pool, which
        // tells it from a stranger.
        if (object->GetTransform()->Parent() == GetTransform()) return;
        engine::Log::Error("Unable to pool {} (instance {}): the pool did not make it. Time: {}", object->Name(),
                           object->InstanceId(), engine::Time::Now());
        return;
    }
    object->SetActive(false);
    object->GetTransform()->SetParent(GetTransform(), false);
    m_GameObjectPool[record.mapped()].push_back(object);
}

void ObjectPools::InitPreloadObj() {
    for (const PreloadedPrefab& entry : m_PreloadedPrefabs) {
        std::vector<Ref<Object>> made;
        for (int i = 0; i < entry.m_Count; ++i) made.push_back(GetObject(entry.m_Prefab));
        // Returned only after all are made: with a count of 3, returning each at once would lend
        // the same object three times and leave one in the pool.
        for (const Ref<Object>& object : made) Destroy(object);
    }
}

}  // namespace kestrix
