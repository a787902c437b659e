/*
 * Turns a mesh, its materials and its transform into one instance, from which both the bounds and
 * the drawing are taken, so a subclass that overrides Instance changes the two together.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/pass_builder.h"
#include "engine/scene/scene.h"

namespace engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("castShadow", &MeshRenderer::castShadow);
}

Bounds MeshRenderer::WorldBounds() const {
    return Instance().WorldBounds();
}

void MeshRenderer::Submit(PassBuilder& pass) const {
    const MeshInstance instance = Instance();
    pass.BeginGroup(SortingOrder(), instance.toWorld.origin);
    pass.Add(instance);
}

MeshInstance MeshRenderer::Instance() const {
    return {mesh.get(), SharedMaterials(), GetTransform()->LocalToWorld(), {}, GetColor(), castShadow};
}

}  // namespace engine
