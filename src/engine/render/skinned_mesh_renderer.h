#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Shows a mesh that follows its bones, wherever they are. What hung on a destroyed bone vanishes.
/// With too few bones for the mesh, it is shown rigid.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    /// In the order of the mesh's bind poses.
    const std::vector<Ref<Transform>>& Bones() const { return bones; }

protected:
    MeshInstance Instance() const override;

private:
    std::vector<Ref<Transform>> bones;

    mutable std::vector<Affine> skin;
};

}  // namespace engine
