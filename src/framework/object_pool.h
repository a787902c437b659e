#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

/// Keeps the floating currency words for reuse, by currency type, first in first out.
class ObjectPool {
public:
    static ObjectPool& GetInstance();

    /// An active word; a new one is made from the template "UnPack/" + `objName`. Empty when that is missing.
    engine::Ref<engine::Object> GetObj(int type, const std::string& objName);
    /// Hides the word and keeps it. One that comes back after `OnClear` is skipped.
    void RecycleObj(int type, engine::Ref<engine::Object> item);
    /// Forgets the words; they go with their scene.
    void OnClear() { pool.clear(); }

private:
    std::map<int, std::deque<engine::Ref<engine::Object>>> pool;
};
