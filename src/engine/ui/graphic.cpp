/*
 * Prepares a graphic for drawing: it tints the colour, places the node in the world, drops what
 * would not show, and hands the subclass's Draw a brush with material and clip set.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/render/triangle_source.h"
#include "engine/scene/scene.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Paint(const RectTransform& node, const WidgetState& state, TriangleSink& sink) {
    const Color tinted = color * state.tint;
    const Affine toWorld = state.distortion * node.LocalToWorld();
    // An axis of zero length means that the node is scaled flat and covers no area.
    if (Pack(tinted).a == 0 || toWorld.x == kZero || toWorld.y == kZero) return;
    if (state.clip && (state.clip->width <= 0 || state.clip->height <= 0)) return;

    Triangles batch;
    batch.material = material ? material.get() : state.material;
    batch.clip = state.clip;
    Draw({node, state, toWorld, tinted, batch, sink});
}

}  // namespace engine
