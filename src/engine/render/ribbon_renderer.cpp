/*
 * Builds a camera-facing band from the joints that a subclass supplies. Submit makes the quads
 * anew for each pass, since the sideways direction depends on that pass's view.
 */
#include "engine/render/ribbon_renderer.h"

#include <algorithm>

#include "engine/render/pass_builder.h"
#include "engine/scene/scene.h"

namespace engine {

void RibbonRenderer::Describe(Schema<RibbonRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("startWidth", &RibbonRenderer::startWidth)
        .Field("endWidth", &RibbonRenderer::endWidth)
        .Field("colors", &RibbonRenderer::colors);
}

void RibbonRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds box;
    // The band may turn any way about its joints, so the box allows half the greater width in
    // every direction.
    const Vec3 reach = kOne * (std::max(startWidth, endWidth) / 2);
    for (const Joint& joint : Joints()) box.Enclose(Bounds::Around(joint.position, reach));
    return box;
}

void RibbonRenderer::Submit(PassBuilder& pass) const {
    const std::vector<Joint> joints = Joints();
    if (joints.size() < 2) return;

    const View& view = pass.GetView();
    std::vector<FlatVertex> quads;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const auto& [position, along] = joints[i];
        // Runs from the joint before to the joint after, which shares out the bend between both
        // neighbours. An end joint stands in for its missing neighbour.
        const Vec3 heading = joints[std::min(i + 1, joints.size() - 1)].position - joints[i > 0 ? i - 1 : 0].position;
        // Square to both the heading and the line of sight. Widths 0.2 to 0.1 give 0.075 to each
        // side at the middle.
        const Vec3 side = Cross(heading, view.Sight(position)).Normalized() * (Lerp(startWidth, endWidth, along) / 2);
        const PackedColor shade = Pack(colors.Evaluate(along) * GetColor());
        const FlatVertex left{position + side, {along, 0}, shade};
        const FlatVertex right{position - side, {along, 1}, shade};
        // An inner joint closes one quad and opens the next, so three joints give eight vertices:
        // two quads with a common edge.
        if (i > 0) quads.insert(quads.end(), {right, left});
        if (i + 1 < joints.size()) quads.insert(quads.end(), {left, right});
    }
    // The whole band sorts as one group, by its middle joint: index 2 of five.
    pass.BeginGroup(SortingOrder(), joints[joints.size() / 2].position);
    pass.Add(Triangles{quads, {}, nullptr, FirstMaterial()});
}

}  // namespace engine
