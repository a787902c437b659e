/*
 * Converts between a node's own plane and the virtual screen. Corners go out through the node's
 * transform and the camera's projection; a screen point comes back as a ray cut with the plane.
 * Without a camera, world coordinates serve as screen coordinates.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

Ref<RectTransform> Widget::GetRectTransform() const {
    return GetTransform().As<RectTransform>();
}

Ref<Canvas> Widget::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

void Widget::Validate() const {
    if (!GetRectTransform()) throw ContentError(Type().name + " needs a node with a rectangle");
}

Rect ScreenBounds(const RectTransform& node, const Camera* camera) {
    const Rect rect = node.LocalRect();
    Vec2 low{INFINITY, INFINITY};
    // The bounds start inside out, so the first corner sets both. All four corners count, as
    // rotation can make any of them the extreme.
    Vec2 high = -low;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        Vec3 point = node.TransformPoint(WithZ(rect.Min() + corner * rect.Size()));
        if (camera) point = camera->WorldToScreenPoint(point);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vec2> ScreenToLocal(const RectTransform& node, Vec2 screenPoint, const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{WithZ(screenPoint)};
    const Affine& plane = node.LocalToWorld();
    const Vec3 offset = ray.origin - plane.origin;
    // Zero when the ray runs parallel to the plane or the node's axes have collapsed; the
    // divisions below need it nonzero.
    const float facing = Dot(Cross(plane.x, plane.y), ray.direction);
    if (facing == 0) return std::nullopt;
    // Cramer's rule for the two plane coordinates. With axes (2,0,0) and (0,2,0), direction
    // (0,0,1) and offset (6,2,0), `facing` is 4 and the result (12/4, 4/4) = (3, 1).
    const Vec2 local{Dot(Cross(offset, plane.y), ray.direction) / facing,
                     Dot(Cross(plane.x, offset), ray.direction) / facing};
    // The solution holds for the whole line, so a hit behind the camera has to be rejected
    // separately.
    if (camera && camera->WorldToScreenPoint(plane.Point(WithZ(local))).z < 0) return std::nullopt;
    return local;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    // Spans 0 to 10 and 15 to 20 would give a width of -5; it becomes 0.
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

}  // namespace engine
