#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// Everything that a navigation mesh is made from, in world space.
struct NavGeometry {
    struct Link {
        Vec3 start, end;
        bool operator==(const Link&) const = default;
    };

    /// Three corners a triangle, wound either way.
    std::vector<Vec3> triangles;
    std::vector<Link> links;
    float agentRadius = 1.5f, agentHeight = 4, stepHeight = 1, maxSlope = 45, cellSize = 0.5f;

    bool operator==(const NavGeometry&) const = default;
};

/// The ground on which agents may stand, and the searches over it.
class NavMesh {
public:
    struct Place {
        Vec3 position;
        std::uint32_t polygon = 0;
    };
    struct Corner {
        Vec3 position;
        /// The way to the next corner is a link.
        bool startsLink = false;
    };

    /// Null when nothing is walkable. The meshes of recent geometries are kept, so a room is built once.
    static std::shared_ptr<const NavMesh> For(const NavGeometry& geometry);

    /// Takes over tile data made by the builder.
    NavMesh(unsigned char* tile, int size);

    std::optional<Place> Nearest(Vec3 point, float range) const;
    /// The corners after `from`. The last is `to`, or the nearest place that can be reached.
    std::vector<Corner> FindPath(const Place& from, const Place& to) const;
    /// Walks straight towards `target`, sliding along the mesh's edges.
    Place Slide(const Place& from, Vec3 target) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace engine
