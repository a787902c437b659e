/*
 * Keeps floating words over a scene point by working out their canvas place again on each tween
 * step, so that they follow when the camera moves.
 */
#include "target_practice/hud/floating_word_motion.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

using engine::Tween;

namespace {

/// The word ends by speeding up to this many units a step.
constexpr float kLastSpeed = 8;
constexpr float kLeaveSeconds = 0.4f;

}  // namespace

engine::Vec3 ScenePointOnCanvas::Place(engine::Vec3 fallback) const {
    if (!camera) return fallback;
    const engine::Vec3 view = camera->WorldToViewportPoint(point);
    // Viewport coordinates run from 0 to 1, while the canvas has its origin in the middle: on a
    // width of 1080, a view.x of 0.75 gives 270.
    return {width * (view.x - 0.5f) + offset.x, height * (view.y - 0.5f) + offset.y, 0};
}

engine::Routine HoldOver(engine::Component* owner, engine::Ref<engine::Transform> rect, ScenePointOnCanvas over,
                         float holdSeconds) {
    const Tween::Setter stay = [rect, over](float) {
        if (rect) rect->SetLocalPosition(over.Place(rect->LocalPosition()));
    };
    // Places the word at once, before the tween's first step.
    stay(0);
    co_await Tween::Value(owner, 0, 1, holdSeconds, stay);
}

engine::Routine HoldThenRise(engine::Component* owner, engine::Ref<engine::Transform> rect, ScenePointOnCanvas over,
                             float holdSeconds) {
    co_await HoldOver(owner, rect, over, holdSeconds);
    const Tween::Setter leave = [rect, over](float speed) {
        if (!rect) return;
        const engine::Vec3 at = rect->LocalPosition();
        // Only x still follows the point; y builds on its own last value, so the rise adds up. A
        // time scale of 0 stops it.
        rect->SetLocalPosition({over.Place(at).x, at.y + speed * engine::Time::Scale(), 0});
    };
    co_await Tween::Value(owner, 0, kLastSpeed, kLeaveSeconds, leave);
}
