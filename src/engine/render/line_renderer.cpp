/*
 * Turns the stored points into joints in world space, each with its share of the line's length.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/scene.h"

namespace engine {

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Inherit<RibbonRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace);
}

std::vector<RibbonRenderer::Joint> LineRenderer::Joints() const {
    const Affine toWorld = worldSpace ? Affine{} : GetTransform()->LocalToWorld();
    std::vector<Joint> joints;
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 position = toWorld.Point(point);
        if (!joints.empty()) length += Distance(joints.back().position, position);
        joints.push_back({position, length});
    }
    // The total is known only now, so distances become shares here: joints at 0, 1 and 4 units get
    // 0, 0.25 and 1.
    for (Joint& joint : joints) joint.along = InverseLerp(0, length, joint.along);
    return joints;
}

}  // namespace engine
