/*
 * Converts between the world, the viewport and clip space for one camera, and tests boxes against
 * what it sees. All of it measures along the axes of `toWorld` from its origin, which works as
 * plain dot products because that transform has no scale.
 */
#include "engine/render/view.h"

namespace engine {

View View::Flat(Vec2 size) {
    constexpr float kReach = 100000;
    View view{.toWorld = {}, .orthographic = true, .halfSize = size / 2, .nearPlane = -kReach, .farPlane = kReach};
    // The eye stands at the centre, so a `size` of 200 by 100 puts it at (100, 50) and the
    // picture's edges fall on 0 and `size`.
    view.toWorld.origin = WithZ(size / 2);
    return view;
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 offset = point - toWorld.origin;
    const float depth = Dot(offset, toWorld.z);
    // In perspective the picture widens with depth: with `halfSize.x` 1 it is 10 wide at depth 5,
    // so a point 5 to the right lands on the edge, at x = 1.
    const Vec2 size = halfSize * (orthographic ? 2 : 2 * depth);
    // At the eye's own depth a perspective picture has no size; the centre is returned instead of
    // dividing by zero.
    if (size.x == 0 || size.y == 0) return {0.5f, 0.5f, depth};
    return {Dot(offset, toWorld.x) / size.x + 0.5f, Dot(offset, toWorld.y) / size.y + 0.5f, depth};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const Vec2 size = halfSize * (orthographic ? 2 : 2 * point.z);
    return toWorld.Point({(point.x - 0.5f) * size.x, (point.y - 0.5f) * size.y, point.z});
}

bool View::Overlaps(const Bounds& box) const {
    if (box.Empty()) return false;
    const Vec3 center = box.Center() - toWorld.origin;
    const Vec3 extents = box.Extents();
    const auto beyond = [&](Vec3 outward, float limit) {
        const Vec3 size{std::abs(outward.x), std::abs(outward.y), std::abs(outward.z)};
        // Tests the box's corner that reaches least far outward; if even that one is past the
        // plane, the whole box is.
        return Dot(center, outward) - Dot(extents, size) > limit;
    };
    const auto beside = [&](Vec3 side, float half) {
        // In perspective the side planes pass through the eye, so the limit is 0. With `half` 1, a
        // point at x = 3 and depth 2 gives 3 - 2 = 1 and is outside.
        return orthographic ? beyond(side, half) : beyond(side - toWorld.z * half, 0);
    };
    return !(beyond(toWorld.z, farPlane) || beyond(-toWorld.z, -nearPlane) || beside(toWorld.x, halfSize.x) ||
             beside(-toWorld.x, halfSize.x) || beside(toWorld.y, halfSize.y) || beside(-toWorld.y, halfSize.y));
}

std::array<float, 16> View::Matrix() const {
    std::array<float, 16> matrix{};
    const auto setRow = [&](int row, Vec3 axis, float offset) {
        matrix[row] = axis.x;
        matrix[4 + row] = axis.y;
        matrix[8 + row] = axis.z;
        matrix[12 + row] = offset - Dot(axis, toWorld.origin);
    };
    const float range = farPlane - nearPlane;
    setRow(0, toWorld.x / halfSize.x, 0);
    setRow(1, toWorld.y / halfSize.y, 0);
    if (orthographic) {
        setRow(2, toWorld.z * (2 / range), -(farPlane + nearPlane) / range);
        setRow(3, kZero, 1);
    } else {
        // The last row makes w the depth, by which GL divides. With planes at 1 and 3 this row
        // gives 2 * depth - 3: -1 at the near plane, and 3 / 3 = 1 at the far one.
        setRow(2, toWorld.z * ((farPlane + nearPlane) / range), -2 * farPlane * nearPlane / range);
        setRow(3, toWorld.z, 0);
    }
    return matrix;
}

}  // namespace engine
