#include "support/game/layout.h"

#include <algorithm>
#include <cmath>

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
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace support
