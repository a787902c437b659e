#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class DelayDisable;

namespace engine {
class Transform;
}

enum class ArrowState { fly, hit };

/// Keeps one trail effect for each state of a projectile.
class ArrowEffectManager {
public:
    /// Makes the effects, stopped, unless they are there already.
    void preLoadWhenArrowOK();
    /// A trail in flight points away from `offset`.
    void playArrowFx(ArrowState state, engine::Ref<engine::Transform> parent, engine::Vec3 offset);
    void stopArrowFx(ArrowState state);
    /// Destroys the effects.
    void ClearAll();

private:
    std::map<ArrowState, engine::Ref<DelayDisable>> arrowFxCached;
    bool isPreloadFinshed = false;
};
