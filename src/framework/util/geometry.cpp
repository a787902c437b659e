/*
 * Evaluates a quadratic curve, tests points against polygons and builds a rectangle's corners.
 * Both polygon tests count the edges that cross a line through the point along x, but they treat
 * points on the border differently.
 */
#include "framework/util/geometry.h"

using engine::Vec2;
using engine::Vec3;

namespace QV::Util {

Vec3 Bezier::GetPointAtTime(float t) const {
    t = engine::Clamp01(t);
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

bool Polygon2D::PointInPolygon(Vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0, j = _verticles.size() - 1; i < _verticles.size(); j = i++) {
        const Vec2 a = _verticles[i], b = _verticles[j];
        // Only an edge with its ends on different sides of the point's y goes on. This also skips
        // level edges, which would divide by zero below.
        if ((point.y > a.y) == (point.y > b.y)) continue;
        if (a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
    }
    return inside;
}

Inverse_Polygon2D Inverse_Polygon2D::create(std::vector<Vec2> vertices) {
    for (Vec2& vertex : vertices) vertex.x = -vertex.x;
    return Inverse_Polygon2D(std::move(vertices));
}

}  // namespace QV::Util

namespace nudra::Utils {

bool IsPointInPolygon(Vec3 point, const std::vector<Vec3>& vertexs) {
    int left = 0, right = 0;
    for (std::size_t i = 0; i < vertexs.size(); ++i) {
        const Vec3 a = vertexs[i], b = vertexs[(i + 1) % vertexs.size()];
        if ((point.z >= a.z) == (point.z >= b.z)) continue;
        const float crossing = a.x + (point.z - a.z) / (b.z - a.z) * (b.x - a.x);
        left += crossing < point.x;
        right += crossing > point.x;
    }
    // A crossing exactly at the point counts on neither side. On the left edge of a square the
    // counts are 0 and 1, so the odd right side makes the point inside.
    return left % 2 == 1 || right % 2 == 1;
}

std::vector<Vec3> GetRectangle(Vec3 center, Vec2 centerOffset, Vec2 size) {
    const float x = center.x + centerOffset.x, z = center.z + centerOffset.y;
    const Vec2 half = size / 2;
    return {{x + half.x, 0, z + half.y},
            {x + half.x, 0, z - half.y},
            {x - half.x, 0, z - half.y},
            {x - half.x, 0, z + half.y}};
}

}  // namespace nudra::Utils
