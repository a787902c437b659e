/*
 * Splits a matrix into position, rotation and scale, and joins boxes.
 */
#include "engine/physics/node_pose.h"

#include <algorithm>

namespace engine {

std::optional<NodePose> NodePose::Of(const Affine& matrix) {
    constexpr float kFlat = 1e-5f;
    Vec3 scale{matrix.x.Length(), matrix.y.Length(), matrix.z.Length()};
    // One infinite or NaN entry is enough to make this sum non-finite.
    if (!std::isfinite(scale.SqrLength() + matrix.origin.SqrLength())) return std::nullopt;
    // Each comparison counts as 0 or 1: scale (2, 0, 3) passes with one flat axis, (2, 0, 0) does
    // not.
    if ((scale.x < kFlat) + (scale.y < kFlat) + (scale.z < kFlat) > 1) return std::nullopt;

    // One flattened axis is still given by the other two.
    const Vec3 up = scale.y < kFlat ? Cross(matrix.z, matrix.x) : matrix.y;
    const Vec3 forward = scale.z < kFlat ? Cross(matrix.x, matrix.y) : matrix.z;
    // A mirror along whichever axis is booked on x, because the rotation is built from forward and
    // up alone.
    if (matrix.Determinant() < 0) scale.x = -scale.x;
    return NodePose{matrix.origin, Quat::LookRotation(forward / forward.Length(), up / up.Length()), scale};
}

Extent Extent::Joined(const Extent& other) const {
    return {{std::min(low.x, other.low.x), std::min(low.y, other.low.y), std::min(low.z, other.low.z)},
            {std::max(high.x, other.high.x), std::max(high.y, other.high.y), std::max(high.z, other.high.z)}};
}

}  // namespace engine
