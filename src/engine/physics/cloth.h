#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// A sheet that hangs from one edge and moves with gravity and the wind: a flag or a banner. It lies in its node's
/// x-y plane with the top left corner at the origin, and gives its mesh to the `MeshRenderer` beside it. Nothing
/// collides with it.
class Cloth : public Component {
public:
    enum class Edge { Left, Top };

    static void Describe(Schema<Cloth>& schema);

    Cloth();
    ~Cloth() override;

    void OnCreate() override;
    void PhysicsUpdate() override;
    void Validate() const override;

    /// In world space, on top of gravity.
    Vec3 externalAcceleration;

private:
    struct Sheet;

    void ShowSheet();

    Vec2 size{3, 2};
    int columns = 8;
    int rows = 6;
    Edge fixedEdge = Edge::Left;
    /// The share of the external acceleration that comes and goes in ripples.
    float flutter = 0.5f;

    std::unique_ptr<Sheet> sheet;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
