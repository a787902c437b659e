/*
 * Adds bone maps to the instance that MeshRenderer builds, one for each bind pose.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/pass_builder.h"
#include "engine/scene/scene.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Inherit<MeshRenderer>().Field("bones", &SkinnedMeshRenderer::bones);
}

MeshInstance SkinnedMeshRenderer::Instance() const {
    MeshInstance instance = MeshRenderer::Instance();
    // Returning without a skin leaves the mesh rigid. Bones beyond the bind poses are ignored.
    if (!instance.mesh || bones.size() < instance.mesh->Data().bindPoses.size()) return instance;

    const std::vector<Affine>& bindPoses = instance.mesh->Data().bindPoses;
    // Its zero axes draw every vertex to one point, so the triangles have no area.
    const Affine vanished{kZero, kZero, kZero, instance.toWorld.origin};
    skin.resize(bindPoses.size());
    for (std::size_t i = 0; i < skin.size(); ++i)
        skin[i] = bones[i] ? bones[i]->LocalToWorld() * bindPoses[i] : vanished;
    // The instance only refers to `skin`, which the next call overwrites.
    instance.skin = skin;
    return instance;
}

}  // namespace engine
