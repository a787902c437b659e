/*
 * Answers the agents' spatial questions with Detour: the nearest place, the way between two places
 * and a slide along the ground. A `Place` pairs a position with the polygon it lies on, and the
 * searches start from that polygon, so a place is only good for the mesh that gave it.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;
// A way that needs more polygons is cut off, and `FindPath` then ends it at the last one.
constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 64;

// The default filter admits polygons with any flag set, so one with flags 0 would be invisible to
// every search.
const dtQueryFilter kAnyPolygon;

using Floats = std::array<float, 3>;

Floats ToFloats(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

NavMesh::NavMesh(unsigned char* tile, int size)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // `DT_TILE_FREE_DATA` makes the Detour mesh release the tile data itself.
    if (dtStatusFailed(mesh->init(tile, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        throw std::runtime_error("the navigation mesh cannot be set up");
    }
}

std::optional<NavMesh::Place> NavMesh::Nearest(Vec3 point, float range) const {
    dtPolyRef polygon = 0;
    Floats nearest{};
    // The range is a half extent on each axis, so the search covers a box, not a sphere.
    query->findNearestPoly(ToFloats(point).data(), ToFloats(kOne * range).data(), &kAnyPolygon, &polygon,
                           nearest.data());
    if (polygon == 0) return std::nullopt;
    return Place{ToVec3(nearest.data()), polygon};
}

std::vector<NavMesh::Corner> NavMesh::FindPath(const Place& from, const Place& to) const {
    const Floats start = ToFloats(from.position);
    Floats end = ToFloats(to.position);

    std::array<dtPolyRef, kMaxPolygons> polygons;
    int polygonCount = 0;
    query->findPath(from.polygon, to.polygon, start.data(), end.data(), &kAnyPolygon, polygons.data(), &polygonCount,
                    kMaxPolygons);
    if (polygonCount == 0) return {};
    // Without a full connection Detour returns the way to the polygon nearest the goal, so the end
    // is moved onto that polygon.
    if (const dtPolyRef last = polygons[polygonCount - 1]; last != to.polygon) {
        query->closestPointOnPoly(last, ToFloats(to.position).data(), end.data(), nullptr);
    }

    std::array<float, 3 * kMaxCorners> points;
    std::array<unsigned char, kMaxCorners> flags;
    int count = 0;
    query->findStraightPath(start.data(), end.data(), polygons.data(), polygonCount, points.data(), flags.data(),
                            nullptr, &count, kMaxCorners);

    std::vector<Corner> corners;
    for (int i = 0; i < count; ++i) {
        const bool startsLink = flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION;
        // The first point is the start itself and is left out, unless a link begins there or it is
        // the only point, when start and goal coincide.
        if (i > 0 || startsLink || count == 1) corners.push_back({ToVec3(&points[3 * i]), startsLink});
    }
    return corners;
}

NavMesh::Place NavMesh::Slide(const Place& from, Vec3 target) const {
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    Floats reached{};
    query->moveAlongSurface(from.polygon, ToFloats(from.position).data(), ToFloats(target).data(), &kAnyPolygon,
                            reached.data(), visited.data(), &count, static_cast<int>(visited.size()));
    // No polygon was visited, so the agent stays where it was.
    if (count == 0) return from;

    Place place{ToVec3(reached.data()), visited[count - 1]};
    Floats onGround = reached;
    query->closestPointOnPoly(place.polygon, reached.data(), onGround.data(), nullptr);
    // `moveAlongSurface` doesn't keep to the ground's height, so y is taken from the polygon's
    // detail surface.
    place.position.y = onGround[1];
    return place;
}

}  // namespace engine
