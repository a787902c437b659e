/*
 * Adds the text's triangles to a sink for a camera that sees the node's layer, passing the present
 * text, style and colours on each call.
 */
#include "engine/ui/mesh_text.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void MeshText::Describe(Schema<MeshText>& schema) {
    schema.Field("text", &MeshText::text)
        .Field("font", &MeshText::font)
        .Field("fontSize", &MeshText::fontSize)
        .Field("characterSize", &MeshText::characterSize)
        .Field("alignment", &MeshText::alignment)
        .Field("color", &MeshText::color)
        .Field("outline", &MeshText::outline)
        .Field("outlineColor", &MeshText::outlineColor)
        .Field("shadow", &MeshText::shadow)
        .Field("shadowColor", &MeshText::shadowColor)
        .Field("sortingOrder", &MeshText::sortingOrder)
        .Field("depthTest", &MeshText::depthTest);
}

void MeshText::Collect(const Camera* camera, TriangleSink& sink) {
    // A colour without alpha skips the outline and the shadow as well.
    if (!camera || !camera->Sees(GetObject()->Layer()) || color.a <= 0) return;
    lettering.LayOut(text, {.face = font, .size = fontSize, .alignment = alignment, .wrap = false}, {});

    // At the default sizes an em of 25 becomes 2.5 units.
    const Affine toWorld = GetTransform()->LocalToWorld() * Affine::From(kZero, {}, kOne * (characterSize / 10));
    const TextEffects effects{outline, outlineColor, shadow, shadowColor};
    Triangles batch;
    batch.depthTest = depthTest;
    sink.BeginGroup(sortingOrder, toWorld.origin);
    lettering.Draw({toWorld, camera, color, kWhite, effects}, batch, sink);
}

}  // namespace engine
