/*
 * Turns scene nodes into rectangles on the virtual screen, so that a test can compare where things
 * lie. ScreenRect maps a node's own rectangle through its canvas, while ScreenBounds collects the
 * renderers under a node as a camera sees them. Both give the low corner and a size that is not
 * negative, which Overlap and Within rely on.
 */
#include "support/game/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace support {

engine::Rect ScreenRect(const engine::Object& node) {
    const auto canvas = node.GetComponentInParent<engine::Canvas>();
    const auto transform = node.GetTransform();
    const engine::Rect local = transform.As<engine::RectTransform>()->LocalRect();
    const engine::Vec2 a = canvas->WorldToScreen(transform->TransformPoint(engine::WithZ(local.Min())));
    const engine::Vec2 b = canvas->WorldToScreen(transform->TransformPoint(engine::WithZ(local.Max())));
    // A mirrored node swaps the two corners, so the lower one is picked for each axis.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Rect ScreenBounds(const engine::Object& node, const engine::Camera& camera) {
    // Starts inside out, so that the first point sets both ends.
    engine::Vec2 low{engine::Bounds::kFar, engine::Bounds::kFar}, high{-engine::Bounds::kFar, -engine::Bounds::kFar};
    for (const auto& renderer : node.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds box = renderer->WorldBounds();
        if (box.Empty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose between max and min: 5, binary 101, takes max x, min y
            // and max z.
            const engine::Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z};
            const engine::Vec3 view = camera.WorldToViewportPoint(point);
            const engine::Vec2 at{view.x * 1080, view.y * 1920};
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    // Still inside out, so no renderer had a box.
    if (low.x > high.x) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // With x from 0 to 10 and from 10 to 20, 10 < 10 is false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    // Shared edges are allowed, so a rectangle lies within itself.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace support
