/*
 * Shows a word on its way out and hides it on return, making a new one only when no live word
 * waits.
 */
#include "framework/object_pool.h"

#include "engine/scene/scene.h"
#include "framework/singleton.h"

ObjectPool& ObjectPool::GetInstance() {
    return Singleton<ObjectPool>::Instance();
}

engine::Ref<engine::Object> ObjectPool::GetObj(int type, const std::string& objName) {
    auto& waiting = pool[type];
    engine::Ref<engine::Object> word;
    // Drops words that no longer exist until a live one turns up, and takes that one off the queue
    // too.
    for (; !word && !waiting.empty(); waiting.pop_front()) word = waiting.front();
    if (!word) {
        const auto prefab = engine::LoadTemplate("UnPack/" + objName);
        if (!prefab) return nullptr;
        word = engine::Instantiate(prefab);
        word->SetName(objName);
    }
    word->SetActive(true);
    return word;
}

void ObjectPool::RecycleObj(int type, engine::Ref<engine::Object> item) {
    if (!item) return;
    item->SetActive(false);
    // Only GetObj creates a type's queue, so after OnClear a returned word is hidden but not kept
    // until that type is asked for again.
    if (const auto waiting = pool.find(type); waiting != pool.end()) waiting->second.push_back(item);
}
