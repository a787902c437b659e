/*
 * Collects the walkable triangles and links under a surface's node and turns them into a
 * navigation mesh. Rebuild walks the hierarchy through Geometry and Gather, hands the result to
 * NavMesh::For and records the node's matrix, which Mesh later compares to notice a move. NavLink
 * supplies its two ends in world space during that walk. One revision counter, shared by all
 * surfaces, rises with each rebuild and each disable.
 */
#include "engine/navigation/nav_surface.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Lower bound for the cell size in Geometry: a cellSize of 0.01, zero or less is built with 0.05.
constexpr float kFinestCell = 0.05f;

int revision = 0;

}  // namespace

void NavSurface::Describe(Schema<NavSurface>& schema) {
    schema.Field("layers", &NavSurface::layers)
        .Field("agentRadius", &NavSurface::agentRadius)
        .Field("agentHeight", &NavSurface::agentHeight)
        .Field("stepHeight", &NavSurface::stepHeight)
        .Field("maxSlope", &NavSurface::maxSlope)
        .Field("cellSize", &NavSurface::cellSize);
}

const std::shared_ptr<const NavMesh>& NavSurface::Mesh() {
    if (!(GetTransform()->LocalToWorld() == builtAt)) Rebuild();
    return mesh;
}

NavGeometry NavSurface::Geometry() const {
    NavGeometry geometry{{}, {}, agentRadius, agentHeight, stepHeight, maxSlope, std::max(cellSize, kFinestCell)};
    Gather(*GetObject(), geometry);
    return geometry;
}

void NavSurface::Rebuild() {
    mesh = NavMesh::For(Geometry());
    builtAt = GetTransform()->LocalToWorld();
    ++revision;
}

void NavSurface::Gather(const Object& node, NavGeometry& geometry) const {
    // Returning here skips the whole subtree, so a collider on a child of a rigid body or agent is
    // left out too.
    if (!node.ActiveSelf() || node.GetComponent<NavAgent>() || node.GetComponent<RigidBody>()) return;
    // Those further down are not running yet when a whole room is being enabled.
    for (const auto& collider : node.GetComponents<Collider>()) {
        const bool counts = collider->Enabled() && !collider->IsTrigger() && layers.Has(node.Layer());
        if (counts && collider->WorldShape().Exists()) collider->WorldShape().AppendTriangles(geometry.triangles);
    }
    for (const auto& link : node.GetComponents<NavLink>()) {
        if (link->Enabled()) geometry.links.push_back(link->InWorld());
    }
    for (const Transform* child : node.GetTransform()->ChildList()) Gather(child->Node(), geometry);
}

ActiveList<NavSurface>& NavSurface::AllEnabled() {
    static ActiveList<NavSurface> surfaces;
    return surfaces;
}

int NavSurface::Revision() {
    return revision;
}

void NavSurface::OnEnable() {
    AllEnabled().Add(this);
    Rebuild();
}

void NavSurface::OnDisable() {
    AllEnabled().Remove(this);
    // Gives up this surface's share only; a mesh that others still hold lives on.
    mesh.reset();
    ++revision;
}

void NavLink::Describe(Schema<NavLink>& schema) {
    schema.Field("end", &NavLink::end);
}

NavGeometry::Link NavLink::InWorld() const {
    return {GetTransform()->Position(), GetTransform()->TransformPoint(end)};
}

}  // namespace engine
