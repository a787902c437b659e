#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/packed_color.h"
#include "engine/resources/asset.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = kUp;
    Vec2 uv;
    PackedColor color;
};

/// A run of a mesh's indices that takes one material.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The bones that move one vertex, the heaviest first. The weights sum to 255.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three a triangle, clockwise when seen from the front.
    std::vector<MeshPart> parts;         ///< None: all indices are one part.
    std::vector<BoneWeights> weights;    ///< One a vertex in a skinned mesh.
    std::vector<Affine> bindPoses;       ///< One a bone: from the mesh's space to the bone's.
};

/// Triangles, packaged or made at run time. They stay readable, with or without a GL context.
/// Whatever would leave an index without its vertex throws and changes nothing.
class Mesh : public Asset {
public:
    static constexpr std::string_view kExtension = ".mesh";

    explicit Mesh(MeshData data = {});

    /// The packaged form, and the way back from it. Decode throws on damaged bytes.
    std::string Encode() const;
    static std::shared_ptr<Mesh> Decode(std::string_view bytes);

    const MeshData& Data() const { return data; }
    const std::vector<MeshVertex>& Vertices() const { return data.vertices; }
    const std::vector<std::uint32_t>& Indices() const { return data.indices; }
    std::vector<Vec3> Positions() const;
    const Bounds& LocalBounds() const { return bounds; }
    /// For each bone, the box round the vertices that it moves, in the mesh's space.
    const std::vector<Bounds>& BoneBounds() const { return boneBounds; }

    /// Also sets the number of vertices.
    void SetPositions(std::span<const Vec3> positions);
    /// One for each vertex; (0, 0) is the texture's top left corner.
    void SetUvs(std::span<const Vec2> uvs);
    /// Leaves the mesh with one part.
    void SetTriangles(std::vector<std::uint32_t> indices);
    /// Smooth across shared vertices.
    void RecalculateNormals();

private:
    friend class GlGeometry;

    void Replace(MeshData changed);

    MeshData data;
    Bounds bounds;
    std::vector<Bounds> boneBounds;
    mutable GpuCopy gpu;
};

}  // namespace engine
