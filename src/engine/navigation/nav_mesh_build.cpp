/*
 * Builds a navigation mesh from plain triangles with Recast and packs it into a single Detour
 * tile. `FindGround` fills `ground` with the walkable cells, `Outline` turns them into `polygons`
 * and `detail`, and `MakeTile` adds the links. Each stage reads what the one before left in the
 * members, so their order is fixed. `NavMesh::For` is the way in and keeps recent results.
 */
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <deque>

#include "engine/navigation/nav_mesh.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.05f;
/// Larger ground gets coarser cells instead of a longer build.
constexpr float kMaxCells = 120'000;
// How far, in cells, a simplified outline may stray from the true edge.
constexpr float kMaxEdgeErrorCells = 1.3f;
// Separate patches smaller than this are dropped; with cells of 0.5 that is 4 square units.
constexpr int kMinIslandCells = 16;
constexpr int kMergedRegionCells = 400;
constexpr float kHeightSampleCells = 8;
constexpr float kMaxHeightError = 0.2f;
// Any bit will do, as long as the flags aren't 0, which the query filter would refuse.
constexpr unsigned short kWalkable = 1;
constexpr std::size_t kKeptMeshes = 16;

// Ties a Recast object to its own release function, so each early return frees it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* part, void (*release)(T*)) {
    return {part, release};
}

void Append(std::vector<float>& numbers, Vec3 v) {
    numbers.insert(numbers.end(), {v.x, v.y, v.z});
}

/// Turns triangles into voxels, the voxels' walkable tops into polygons, and those into a searchable tile.
class Builder {
public:
    // Keeps only a reference, so the geometry must outlive the builder.
    explicit Builder(const NavGeometry& geometry) : geometry(geometry) {}

    std::shared_ptr<const NavMesh> Build() {
        if (geometry.triangles.empty() || !FindGround() || !Outline()) return nullptr;
        return MakeTile();
    }

private:
    bool FindGround() {
        std::vector<float> corners;
        for (const Vec3 corner : geometry.triangles) Append(corners, corner);
        const int cornerCount = static_cast<int>(geometry.triangles.size());

        float low[3], high[3];
        rcCalcBounds(corners.data(), cornerCount, low, high);
        high[1] += geometry.agentHeight;
        // Ground of 400 by 400 gets cells of sqrt(160000 / 120000), about 1.15, instead of 0.5. Up
        // to 30,000 square units the default size holds.
        const float cell = std::max(geometry.cellSize, std::sqrt((high[0] - low[0]) * (high[2] - low[2]) / kMaxCells));
        int columns = 0, rows = 0;
        rcCalcGridSize(low, high, cell, &columns, &rows);
        // Headroom rounds up and the climb rounds down, so rounding never admits a gap too low or
        // a step too high: 0.12 is 3 cells of headroom but 2 of climb.
        const int height = CeilToInt(geometry.agentHeight / kCellHeight);
        const int climb = FloorToInt(geometry.stepHeight / kCellHeight);

        const auto voxels = Own(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context, *voxels, columns, rows, low, high, cell, kCellHeight) ||
            !rcRasterizeTriangles(&context, corners.data(), Areas().data(), cornerCount / 3, *voxels, climb)) {
            return false;
        }
        // This marks low obstacles on walkable ground as walkable, so it runs before the headroom
        // filter, which then tests those tops too.
        rcFilterLowHangingWalkableObstacles(&context, climb, *voxels);
        rcFilterWalkableLowHeightSpans(&context, height, *voxels);
        // Eroding by the agent's radius lets the searches treat an agent as a point: radius 1.5
        // with cells of 0.5 takes 3 cells off every edge.
        return rcBuildCompactHeightfield(&context, height, climb, *voxels, *ground) &&
               rcErodeWalkableArea(&context, CeilToInt(geometry.agentRadius / cell), *ground);
    }

    std::vector<unsigned char> Areas() const {
        const float steepest = std::cos(geometry.maxSlope * kDegToRad);
        std::vector<unsigned char> areas;
        // One area per whole triangle, matching the count given to the rasterizer; leftover
        // corners are ignored.
        for (std::size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
            const Vec3* corner = &geometry.triangles[i];
            const Vec3 normal = Cross(corner[1] - corner[0], corner[2] - corner[0]).Normalized();
            // The absolute value accepts either winding. At 45 degrees the limit is about 0.71,
            // and steeper triangles still become voxels but can't be walked on.
            areas.push_back(std::abs(normal.y) >= steepest ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        return areas;
    }

    bool Outline() {
        const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
        // Regions, contours, polygons and heights build on each other, and `&&` stops at the first
        // failure. Having no polygons counts as one, so ground without a walkable spot gives a
        // null mesh.
        return rcBuildRegionsMonotone(&context, *ground, 0, kMinIslandCells, kMergedRegionCells) &&
               rcBuildContours(&context, *ground, kMaxEdgeErrorCells, 0, *contours) &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *polygons, *ground, ground->cs * kHeightSampleCells, kMaxHeightError,
                                     *detail);
    }

    std::shared_ptr<const NavMesh> MakeTile() {
        // Recast leaves the flags at 0, with which no search would find a polygon.
        std::fill_n(polygons->flags, polygons->npolys, kWalkable);

        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = detail->meshes;
        tile.detailVerts = detail->verts;
        tile.detailVertsCount = detail->nverts;
        tile.detailTris = detail->tris;
        tile.detailTriCount = detail->ntris;
        tile.walkableHeight = geometry.agentHeight;
        tile.walkableRadius = geometry.agentRadius;
        tile.walkableClimb = geometry.stepHeight;
        tile.cs = polygons->cs;
        tile.ch = polygons->ch;
        std::copy_n(polygons->bmin, 3, tile.bmin);
        std::copy_n(polygons->bmax, 3, tile.bmax);

        const std::size_t linkCount = geometry.links.size();
        std::vector<float> linkEnds;
        for (const auto& link : geometry.links) {
            Append(linkEnds, link.start);
            Append(linkEnds, link.end);
        }
        // Link ends are often placed near edges, where erosion took one radius off the mesh. Twice
        // the radius lets them still connect to it.
        const std::vector<float> linkReach(linkCount, 2 * geometry.agentRadius);
        const std::vector<unsigned short> linkFlags(linkCount, kWalkable);
        const std::vector<unsigned char> linkAreas(linkCount, RC_WALKABLE_AREA);
        // Links can be walked both ways.
        const std::vector<unsigned char> linkDirections(linkCount, DT_OFFMESH_CON_BIDIR);
        // The tile only borrows these arrays, so the vectors must live until `dtCreateNavMeshData`
        // has copied them.
        tile.offMeshConVerts = linkEnds.data();
        tile.offMeshConRad = linkReach.data();
        tile.offMeshConFlags = linkFlags.data();
        tile.offMeshConAreas = linkAreas.data();
        tile.offMeshConDir = linkDirections.data();
        tile.offMeshConCount = static_cast<int>(linkCount);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return nullptr;
        // The new mesh takes over `data`, which Detour allocated.
        return std::make_shared<NavMesh>(data, size);
    }

    const NavGeometry& geometry;
    // False turns off Recast's logging and timers.
    rcContext context{false};
    const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> ground =
        Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail =
        Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
};

}  // namespace

std::shared_ptr<const NavMesh> NavMesh::For(const NavGeometry& geometry) {
    static std::deque<std::pair<NavGeometry, std::shared_ptr<const NavMesh>>> recent;
    // The whole geometry is compared, so any changed corner, link or setting means a new build.
    for (const auto& [source, mesh] : recent) {
        if (source == geometry) return mesh;
    }
    // The oldest build goes first, however recently it was used. Agents that still hold its mesh
    // keep it alive.
    if (recent.size() == kKeptMeshes) recent.pop_front();
    // A null result is kept as well, so unwalkable geometry isn't built again on each call.
    return recent.emplace_back(geometry, Builder(geometry).Build()).second;
}

}  // namespace engine
