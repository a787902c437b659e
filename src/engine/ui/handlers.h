#pragma once

#include "engine/scene/scene.h"

namespace engine {

template <class Handler>
bool HasRunningHandler(const Object& node) {
    for (const auto& component : node.ComponentList()) {
        if (component->Running() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The first node, from `node` upwards, with an enabled handler of one of these kinds.
template <class... Handlers>
Ref<Object> NearestWithHandler(Ref<Object> node) {
    while (node && !(HasRunningHandler<Handlers>(*node) || ...)) {
        const Ref<Transform> parent = node->GetTransform()->Parent();
        node = parent ? parent->GetObject() : nullptr;
    }
    return node;
}

}  // namespace engine
