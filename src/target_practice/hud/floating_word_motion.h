#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class Component;
class Transform;
}  // namespace engine

/// A point of the scene as seen on a canvas of the given reference size: where a floating word stands over it.
struct ScenePointOnCanvas {
    engine::Vec3 point;
    engine::Ref<engine::Camera> camera;
    float width = 1080, height = 1920;
    /// Canvas units between the point and the place, for what stands beside another word over the same point.
    engine::Vec2 offset{0, 0};

    /// The local position over the point. Without a camera it is `fallback`.
    engine::Vec3 Place(engine::Vec3 fallback) const;
};

/// Keeps `rect` over the point for `holdSeconds`, then lets it rise away for a moment, speeding up, while it keeps
/// above the point horizontally. Ends early when `rect` goes.
engine::Routine HoldThenRise(engine::Component* owner, engine::Ref<engine::Transform> rect, ScenePointOnCanvas over,
                             float holdSeconds);
/// Keeps `rect` over the point for `holdSeconds`.
engine::Routine HoldOver(engine::Component* owner, engine::Ref<engine::Transform> rect, ScenePointOnCanvas over,
                         float holdSeconds);
