#pragma once

#include <vector>

#include "engine/core/math.h"

namespace QV::Util {

/// A quadratic curve from `p0` to `p2`, drawn towards `p1`.
struct Bezier {
    /// `t` is clamped to [0, 1].
    engine::Vec3 GetPointAtTime(float t) const;

    engine::Vec3 p0, p1, p2;
};

class Polygon2D {
public:
    explicit Polygon2D(std::vector<engine::Vec2> vertices) : _verticles(std::move(vertices)) {}

    const std::vector<engine::Vec2>& Vects() const { return _verticles; }
    /// By the even-odd rule. A point on a top or right edge is inside, one on a bottom or left edge outside.
    bool PointInPolygon(engine::Vec2 point) const;

private:
    std::vector<engine::Vec2> _verticles;
};

class Inverse_Polygon2D : public Polygon2D {
public:
    using Polygon2D::Polygon2D;

    /// The polygon mirrored in x.
    static Inverse_Polygon2D create(std::vector<engine::Vec2> vertices);
};

}  // namespace QV::Util

namespace nudra::Utils {

/// On the ground plane: y is ignored. Only the edges furthest along z are outside.
bool IsPointInPolygon(engine::Vec3 point, const std::vector<engine::Vec3>& vertexs);
/// The corners, at y 0, of a rectangle on the ground plane; the second numbers are along z.
std::vector<engine::Vec3> GetRectangle(engine::Vec3 center, engine::Vec2 centerOffset, engine::Vec2 size);

}  // namespace nudra::Utils
