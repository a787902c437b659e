/*
 * Simulates a hanging sheet as a Bullet soft body and draws it through a two-sided mesh. OnCreate
 * builds the body, pins one edge, then makes the mesh and hands it to the renderer; PhysicsUpdate
 * applies gravity and wind, steps the body and calls ShowSheet to copy the nodes into the mesh.
 * Body and grid number their points alike, row by row, and each node feeds one vertex on each
 * side.
 */
#include "engine/physics/cloth.h"

#include <BulletSoftBody/btSoftBodyHelpers.h>

#include <cmath>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int kSolverPasses = 8;
constexpr float kDamping = 0.02f;
constexpr float kRipplesPerSecond = 7, kRipplesPerUnit = 2.5f;

/// A grid's vertices and triangles, once for its front and once for its back.
MeshData TwoSidedGrid(int columns, int rows) {
    MeshData grid;
    const auto perSide = static_cast<std::uint32_t>(columns * rows);
    // Each side has its own vertices so that their normals can point opposite ways: 8 by 6 points
    // make 48 per side and 96 in all.
    grid.vertices.resize(2 * perSide);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(row * columns + column), below = here + columns;
            const Vec2 uv{static_cast<float>(column) / (columns - 1), static_cast<float>(row) / (rows - 1)};
            grid.vertices[here].uv = grid.vertices[here + perSide].uv = uv;
            if (row + 1 == rows || column + 1 == columns) continue;

            for (const std::uint32_t corner : {here, here + 1, below, here + 1, below + 1, below}) {
                grid.indices.push_back(corner);
            }
            // The same cell wound the other way round, so that it faces backwards.
            for (const std::uint32_t corner : {here, below, here + 1, here + 1, below, below + 1}) {
                grid.indices.push_back(corner + perSide);
            }
        }
    }
    return grid;
}

}  // namespace

/// A soft body in a world of its own, in the node's space.
struct Cloth::Sheet {
    // Declared before the body, which keeps a pointer to it, so that the body is destroyed first.
    btSoftBodyWorldInfo world;
    std::unique_ptr<btSoftBody> body;
};

Cloth::Cloth() = default;
Cloth::~Cloth() = default;

void Cloth::Describe(Schema<Cloth>& schema) {
    schema.Field("size", &Cloth::size)
        .Field("columns", &Cloth::columns)
        .Field("rows", &Cloth::rows)
        .Field("fixedEdge", &Cloth::fixedEdge)
        .Field("flutter", &Cloth::flutter)
        .Field("externalAcceleration", &Cloth::externalAcceleration);
}

void Cloth::Validate() const {
    // TwoSidedGrid divides by columns - 1 and rows - 1, so a single column or row would divide by
    // zero.
    if (columns < 2 || rows < 2) throw ContentError("a cloth needs two columns and two rows at least");
    if (!GetComponent<MeshRenderer>()) throw ContentError("a cloth needs a MeshRenderer beside it");
}

void Cloth::OnCreate() {
    sheet = std::make_unique<Sheet>();
    sheet->body.reset(btSoftBodyHelpers::CreatePatch(sheet->world, {0, 0, 0}, {size.x, 0, 0}, {0, -size.y, 0},
                                                     {size.x, -size.y, 0}, columns, rows, 0, true));
    sheet->body->m_cfg.piterations = kSolverPasses;
    sheet->body->m_cfg.kDP = kDamping;
    const bool top = fixedEdge == Edge::Top;
    // A mass of 0 pins a node. With 8 columns and 6 rows, Top pins nodes 0 to 7 and Left pins 0,
    // 8, 16 and so on up to 40.
    for (int i = 0; i < (top ? columns : rows); ++i) sheet->body->setMass(top ? i : i * columns, 0);

    mesh = std::make_shared<Mesh>(TwoSidedGrid(columns, rows));
    ShowSheet();
    GetComponent<MeshRenderer>()->SetMesh(mesh);
}

void Cloth::PhysicsUpdate() {
    btSoftBody& body = *sheet->body;
    // The sheet is simulated in the node's space, so the world-space pull is turned into it at
    // each update.
    sheet->world.m_gravity =
        ToBullet(GetTransform()->InverseTransformDirection(Physics::kGravity + externalAcceleration));

    // Every free node has a mass of 1, so a force is an acceleration.
    const float gust = flutter * externalAcceleration.Length();
    for (int i = 0; i < body.m_nodes.size(); ++i) {
        const btVector3& place = body.m_nodes[i].m_x;
        // y runs negative downwards, so x - y grows away from the origin corner and the ripple
        // travels outwards; at (3, -2) it lags by 5 * 2.5 = 12.5 radians.
        const float phase = Time::Now() * kRipplesPerSecond - (place.x() - place.y()) * kRipplesPerUnit;
        body.addForce({0, 0, gust * std::sin(phase)}, i);
    }

    body.predictMotion(Time::Delta());
    body.solveConstraints();
    ShowSheet();
}

void Cloth::ShowSheet() {
    const auto& nodes = sheet->body->m_nodes;
    std::vector<Vec3> positions(2 * nodes.size());
    for (int i = 0; i < nodes.size(); ++i) positions[i] = positions[i + nodes.size()] = FromBullet(nodes[i].m_x);
    mesh->SetPositions(positions);
    mesh->RecalculateNormals();
}

}  // namespace engine
