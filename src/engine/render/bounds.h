/*
 * Holds an axis-aligned box that grows to take in points and other boxes, and can be carried
 * through an affine map. Emptiness is kept as min above max, which lets `Enclose` work without a
 * special case.
 */
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    // Inside out on purpose: the first point enclosed is below min and above max, and so becomes
    // both.
    Vec3 min{kFar, kFar, kFar};
    Vec3 max{-kFar, -kFar, -kFar};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? kZero : (min + max) / 2; }
    /// Half the size.
    Vec3 Extents() const { return Empty() ? kZero : (max - min) / 2; }

    void Enclose(Vec3 point) { Enclose(Bounds{point, point}); }
    void Enclose(const Bounds& other) {
        min = {min.x < other.min.x ? min.x : other.min.x, min.y < other.min.y ? min.y : other.min.y,
               min.z < other.min.z ? min.z : other.min.z};
        max = {max.x > other.max.x ? max.x : other.max.x, max.y > other.max.y ? max.y : other.max.y,
               max.z > other.max.z ? max.z : other.max.z};
    }

    /// The box round this one's image.
    Bounds Mapped(const Affine& map) const {
        // An empty box has a zero centre and extents, and would otherwise come out as a point.
        if (Empty()) return {};
        const auto reach = [](Vec3 axis, float extent) {
            return Vec3{std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)} * extent;
        };
        // Turned by 45 degrees about y, half sizes of 1 reach 0.707 + 0.707 = 1.41 along x.
        const Vec3 half = Extents();
        return Around(map.Point(Center()), reach(map.x, half.x) + reach(map.y, half.y) + reach(map.z, half.z));
    }
};

}  // namespace engine
