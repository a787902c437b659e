#pragma once

#include <array>

#include "engine/render/bounds.h"

namespace engine {

/// Where a camera stands and what it takes in. In its own space the eye is at the origin and looks along +z.
struct View {
    Affine toWorld;  ///< Without scale.
    bool orthographic = false;
    /// Half the picture's width and height: at any depth when orthographic, else at depth 1.
    Vec2 halfSize{1, 1};
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// Looks flat at the rectangle from the origin to `size`.
    static View Flat(Vec2 size);

    /// x and y run from 0 to 1 across the picture, y upwards; z is the distance in front of the eye.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    float Depth(Vec3 point) const { return Dot(point - toWorld.origin, toWorld.z); }
    /// The direction, of no particular length, in which the eye sees a point.
    Vec3 Sight(Vec3 point) const { return orthographic ? toWorld.z : point - toWorld.origin; }

    /// False only when the box is certainly out of sight.
    bool Overlaps(const Bounds& box) const;

    /// From the world to GL's clip space, column by column.
    std::array<float, 16> Matrix() const;
};

}  // namespace engine
