#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A node's world matrix taken apart into a rigid placement and a scale. Shear is dropped.
struct NodePose {
    /// Nothing for a matrix that flattens space to a line or a point.
    static std::optional<NodePose> Of(const Affine& matrix);

    Vec3 position;
    Quat rotation;
    /// A mirroring matrix has a negative x; y and z never are.
    Vec3 scale = kOne;
};

/// A box along the world's axes.
struct Extent {
    static Extent Around(Vec3 center, Vec3 half) { return {center - half, center + half}; }

    Vec3 Center() const { return (low + high) / 2; }
    Vec3 Size() const { return high - low; }
    Extent Grown(float margin) const { return {low - kOne * margin, high + kOne * margin}; }
    Extent Joined(const Extent& other) const;
    bool Touches(const Extent& other) const {
        return low.z <= other.high.z && high.z >= other.low.z && low.x <= other.high.x && high.x >= other.low.x &&
               low.y <= other.high.y && high.y >= other.low.y;
    }

    Vec3 low, high;
};

}  // namespace engine
