#pragma once

#include <array>
#include <memory>

#include "combat/hud/bar_trail.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// One quad of a monster's life bar, shown by the mesh renderer beside it. Only its right edge moves.
class MeshItem : public engine::Component {
public:
    static void Describe(engine::Schema<MeshItem>& schema);

    void Init() { CreateBar(vertexX, vertexY, 0); }
    /// The sizes are half the quad's. It takes the left half of row `barIndex` of a texture with four rows.
    void CreateBar(float sizeX, float sizeY, int barIndex);
    void SetBarRate(float ratio) { MoveRightEdge(EdgeAt(ratio)); }
    /// Moves there in game time.
    void StartLerping(float ratio);

    void PhysicsUpdate() override;

private:
    float EdgeAt(float ratio) const { return barLength * ratio - vertexX; }
    void MoveRightEdge(float x);

    std::shared_ptr<engine::Material> mat;
    float vertexX = 1;
    float vertexY = 0.1f;
    float timeTakenDuringLerp = 1;

    std::shared_ptr<engine::Mesh> mh;
    std::array<engine::Vec3, 4> vertes;
    float barLength = 0;
    BarTrail trail;
};
