#pragma once

#include <memory>

#include "engine/core/math.h"

namespace engine {
class AnimatorController;
}

// What further components may implement to be served by a target.

/// For an animation player whose clips a row can replace: see `TargetRules::Resource`.
class OverridableAnimation {
public:
    virtual void SetTargetOverrideAnim(std::shared_ptr<engine::AnimatorController> controller, int index) = 0;

protected:
    ~OverridableAnimation() = default;
};

/// For a component on a target's root that shows its life.
class TargetLifeStrip {
public:
    virtual void Init(int life) = 0;
    virtual void OnBeingHit(int life) = 0;

protected:
    ~TargetLifeStrip() = default;
};

/// For a component that cuts its object's mesh apart.
class MeshShatter {
public:
    virtual void Shatter(engine::Vec3 point, engine::Vec3 seenFrom) = 0;

protected:
    ~MeshShatter() = default;
};

/// For the view of a battle in which keys can be won.
class KeyDropListener {
public:
    virtual void OnDropKey(int targetId, engine::Vec3 hitPoint) = 0;

protected:
    ~KeyDropListener() = default;
};
