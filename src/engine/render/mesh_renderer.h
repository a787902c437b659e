#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace engine {

class Mesh;
struct MeshInstance;

/// Shows a mesh, one material for each of its parts. Materials beyond the parts draw the whole mesh again.
class MeshRenderer : public Renderer {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    /// Shared with all that loaded it; null if there is none.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
    /// A shadow on the environment's ground. A first material with a shadow shader decides for itself.
    void SetCastShadow(bool value) { castShadow = value; }

    Bounds WorldBounds() const override;
    void Submit(PassBuilder& pass) const override;

protected:
    virtual MeshInstance Instance() const;

private:
    std::shared_ptr<Mesh> mesh;
    bool castShadow = false;
};

}  // namespace engine
