/*
 * Builds a textured quad and shows a fill ratio by the x of its right edge. The edge either jumps
 * there or is led there by `trail`, which PhysicsUpdate advances.
 */
#include "combat/hud/mesh_item.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kTextureRows = 4;

}  // namespace

void MeshItem::Describe(engine::Schema<MeshItem>& schema) {
    schema.Field("mat", &MeshItem::mat)
        .Field("vertexX", &MeshItem::vertexX)
        .Field("vertexY", &MeshItem::vertexY)
        .Field("timeTakenDuringLerp", &MeshItem::timeTakenDuringLerp);
}

void MeshItem::CreateBar(float sizeX, float sizeY, int barIndex) {
    barLength = 2 * sizeX;
    // The order is bottom left, top left, top right, bottom right. MoveRightEdge relies on entries
    // 2 and 3 being the right side.
    vertes = {{{-sizeX, -sizeY, 0}, {-sizeX, sizeY, 0}, {sizeX, sizeY, 0}, {sizeX, -sizeY, 0}}};
    // Bar 1, for example, takes the heights from 0.25 to 0.5 of the texture.
    const float rowStart = static_cast<float>(barIndex) / kTextureRows;
    const float rowEnd = static_cast<float>(barIndex + 1) / kTextureRows;
    const std::array<engine::Vec2, 4> uvs{{{0, rowStart}, {0, rowEnd}, {0.5f, rowEnd}, {0.5f, rowStart}}};

    mh = std::make_shared<engine::Mesh>();
    mh->SetPositions(vertes);
    mh->SetUvs(uvs);
    mh->SetTriangles({0, 1, 2, 0, 2, 3});
    mh->RecalculateNormals();

    const auto renderer = GetObject()->GetOrAddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mh);
    renderer->SetMaterial(mat);
}

void MeshItem::StartLerping(float ratio) {
    // Starts from where the edge is now, so a new ratio in mid-movement causes no jump.
    trail.Start(vertes[2].x, EdgeAt(ratio), engine::Time::PreciseNow());
}

void MeshItem::PhysicsUpdate() {
    if (trail.Running()) MoveRightEdge(trail.Advance(engine::Time::PreciseNow(), timeTakenDuringLerp));
}

void MeshItem::MoveRightEdge(float x) {
    vertes[2].x = vertes[3].x = x;
    // There is no mesh before CreateBar has run.
    if (mh) mh->SetPositions(vertes);
}
