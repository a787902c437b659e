/*
 * Checks, stores, packs and edits triangle data. Construction, decoding and edits that can break
 * the links between vertices, indices, parts and bones go through Replace, which checks the new
 * data before it takes it over and then derives the bounds again. Edits to texture coordinates and
 * normals work in place, since they affect neither links nor bounds. Every change drops the
 * driver's copy.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/render/packed_bytes.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "MVME";

void Check(const MeshData& data) {
    if (data.indices.size() % 3 != 0) throw ContentError("a mesh needs three indices a triangle");
    if (!data.indices.empty() && std::ranges::max(data.indices) >= data.vertices.size()) {
        throw ContentError("a triangle names a vertex that the mesh lacks");
    }
    for (const MeshPart& part : data.parts) {
        // Widened to 64 bits, because a first index near the 32-bit limit plus the count would
        // wrap round to a small number and pass.
        if (part.indexCount % 3 != 0 || std::uint64_t{part.firstIndex} + part.indexCount > data.indices.size()) {
            throw ContentError("a part of the mesh does not fit its triangles");
        }
    }
    // Without bones there must be no weights at all; with bones, exactly one entry for each
    // vertex.
    if (data.weights.size() != (data.bindPoses.empty() ? 0 : data.vertices.size())) {
        throw ContentError("a skinned mesh needs bones, and weights for each vertex");
    }
    for (const BoneWeights& weights : data.weights) {
        // All four slots are checked, even those of zero weight, so unused slots must name an
        // existing bone too.
        if (std::ranges::max(weights.bones) >= data.bindPoses.size()) {
            throw ContentError("a vertex names a bone that the mesh lacks");
        }
    }
}

}  // namespace

Mesh::Mesh(MeshData data) {
    Replace(std::move(data));
}

std::string Mesh::Encode() const {
    // Decode must take the lists in this same order.
    BytePacker packer(kTag);
    packer.PutDeflatedList(data.vertices);
    packer.PutDeflatedList(data.indices);
    packer.PutList(data.parts);
    packer.PutDeflatedList(data.weights);
    packer.PutList(data.bindPoses);
    return packer.bytes;
}

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes) {
    ByteUnpacker unpacker(bytes, kTag);
    MeshData data;
    data.vertices = unpacker.GetDeflatedList<MeshVertex>();
    data.indices = unpacker.GetDeflatedList<std::uint32_t>();
    data.parts = unpacker.GetList<MeshPart>();
    data.weights = unpacker.GetDeflatedList<BoneWeights>();
    data.bindPoses = unpacker.GetList<Affine>();
    return std::make_shared<Mesh>(std::move(data));
}

std::vector<Vec3> Mesh::Positions() const {
    std::vector<Vec3> positions(data.vertices.size());
    std::ranges::transform(data.vertices, positions.begin(), &MeshVertex::position);
    return positions;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    // Works on a copy, so a failed check leaves the mesh as it was. Too few positions for the
    // indices throw, as does any change of count in a skinned mesh. Added vertices have default
    // normals, coordinates and colours.
    MeshData changed = data;
    changed.vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) changed.vertices[i].position = positions[i];
    Replace(std::move(changed));
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    if (uvs.size() != data.vertices.size()) throw ContentError("a mesh needs one texture coordinate a vertex");
    for (std::size_t i = 0; i < uvs.size(); ++i) data.vertices[i].uv = uvs[i];
    gpu.object.reset();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    MeshData changed = data;
    changed.indices = std::move(indices);
    // The old parts describe runs of the old indices; Replace makes one part of the new ones.
    changed.parts.clear();
    Replace(std::move(changed));
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : data.vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        MeshVertex& a = data.vertices[data.indices[i]];
        MeshVertex& b = data.vertices[data.indices[i + 1]];
        MeshVertex& c = data.vertices[data.indices[i + 2]];
        // The cross product is as long as twice the triangle's area, so large triangles bend a
        // shared normal more than small ones.
        const Vec3 weighedByArea = Cross(b.position - a.position, c.position - a.position);
        for (MeshVertex* corner : {&a, &b, &c}) corner->normal += weighedByArea;
    }
    for (MeshVertex& vertex : data.vertices) vertex.normal = vertex.normal.Normalized();
    gpu.object.reset();
}

void Mesh::Replace(MeshData changed) {
    // Must come before the move: when it throws, the present data and bounds are still whole.
    Check(changed);
    data = std::move(changed);
    if (data.parts.empty()) data.parts = {{0, static_cast<std::uint32_t>(data.indices.size())}};

    bounds = {};
    for (const MeshVertex& vertex : data.vertices) bounds.Enclose(vertex.position);
    boneBounds.assign(data.bindPoses.size(), {});
    for (std::size_t i = 0; i < data.weights.size(); ++i) {
        const auto& [bones, weights] = data.weights[i];
        // Weights run from the heaviest down, so the first zero ends the list and bones without
        // influence do not grow their boxes.
        for (std::size_t slot = 0; slot < bones.size() && weights[slot] > 0; ++slot) {
            boneBounds[bones[slot]].Enclose(data.vertices[i].position);
        }
    }
    gpu.object.reset();
}

}  // namespace engine
