#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/active_list.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Makes the colliders on and under its node walkable while it is enabled. Triggers, disabled colliders and those
/// of agents and rigid bodies do not count. The mesh is made when the surface is enabled, and again if its node has
/// moved; other changes need a `Rebuild`.
class NavSurface : public Component {
public:
    static void Describe(Schema<NavSurface>& schema);

    /// Null when nothing is walkable.
    const std::shared_ptr<const NavMesh>& Mesh();
    void Rebuild();
    /// On a template: makes the mesh ahead of time, for an instance in the same place to find.
    void Prepare() const { NavMesh::For(Geometry()); }

    static ActiveList<NavSurface>& AllEnabled();
    /// Changes whenever a mesh comes, goes or is replaced.
    static int Revision();

    void OnEnable() override;
    void OnDisable() override;

private:
    NavGeometry Geometry() const;
    void Gather(const Object& node, NavGeometry& geometry) const;

    LayerMask layers;
    /// How far agents keep from walls, and the headroom they need.
    float agentRadius = 1.5f, agentHeight = 4;
    float stepHeight = 1, maxSlope = 45;
    float cellSize = 0.5f;

    std::shared_ptr<const NavMesh> mesh;
    Affine builtAt;
};

/// A way off the ground, a jump for instance, between its node and `end`, in both directions. It stands under a
/// surface.
class NavLink : public Component {
public:
    static void Describe(Schema<NavLink>& schema);

    NavGeometry::Link InWorld() const;

private:
    /// In the node's space.
    Vec3 end;
};

}  // namespace engine
