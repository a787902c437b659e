/*
 * Merges the primitives of a glTF mesh into one set of vertices and indices, with a part and a
 * material name for each primitive. ImportMesh reads the bind poses first, because AppendVertices
 * looks at them to decide whether the vertices need bone weights. Positions, normals and bind
 * poses are mirrored to game coordinates, and AppendPart reorders the triangles to match.
 */
#include "packer/models/mesh_import.h"

#include <algorithm>
#include <numeric>

#include "packer/models/gltf_file.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Vec3;

constexpr std::string_view kMainMaterial = "Lit";
// Bone indices are stored in 8 bits, which reach from 0 to 255.
constexpr std::size_t kMaxBones = 256;

// Vertex colours are linear in glTF. The curve lifts the middle, so 0.5 becomes about 0.735, while
// 0 and 1 stay where they are.
float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Vec3 MirroredAt(const float* numbers) {
    return Mirrored(Vec3{numbers[0], numbers[1], numbers[2]});
}

engine::BoneWeights PackWeights(const float* joints, const float* weights) {
    std::array order{0, 1, 2, 3};
    // The strongest bone comes first, and equal weights keep their order, so the result is the
    // same in each build.
    std::ranges::stable_sort(order, [&](int a, int b) { return weights[a] > weights[b]; });
    const float total = std::accumulate(weights, weights + order.size(), 0.0f);
    // Written as a negation so that a total that is not a number is refused as well.
    if (!(total > 0)) throw ContentError("a skinned vertex has no weight");

    engine::BoneWeights packed;
    // Slots whose weight ends up as 0 keep the strongest bone as a harmless index.
    packed.bones.fill(static_cast<std::uint8_t>(joints[order[0]]));
    for (std::size_t slot = 1; slot < order.size(); ++slot) {
        // The other slots are rounded down and the first gives up what they take, so rounding does
        // not change the sum. Weights of 2, 1, 1 and 0 have the total 4: slots 1 and 2 get 0.25 *
        // 255 = 63 each, and slot 0 is lowered by 126.
        packed.weights[slot] = static_cast<std::uint8_t>(engine::Clamp01(weights[order[slot]] / total) * 255);
        packed.weights[0] -= packed.weights[slot];
        if (packed.weights[slot] > 0) packed.bones[slot] = static_cast<std::uint8_t>(joints[order[slot]]);
    }
    return packed;
}

std::vector<engine::Affine> BindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    if (skin.joints.size() > kMaxBones) throw ContentError("a skin has too many bones");
    std::vector<engine::Affine> poses(skin.joints.size());
    // Without matrices in the file, each joint keeps a default pose.
    if (skin.inverseBindMatrices < 0) return poses;

    const std::vector<float> numbers = file.Numbers(skin.inverseBindMatrices, 16);
    if (numbers.size() < poses.size() * 16) throw ContentError("a skin lacks bind matrices");
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        const float* m = &numbers[bone * 16];
        // Mirroring a transform flips x both before and after it. The flip before it negates the
        // first column, the one after it the x of every column. The first column (1, 0, 0) of an
        // identity is flipped twice and stays as it was.
        poses[bone] = {-MirroredAt(m), MirroredAt(m + 4), MirroredAt(m + 8), MirroredAt(m + 12)};
    }
    return poses;
}

void AppendVertices(const GltfFile& file, const tinygltf::Primitive& primitive, engine::MeshData& data) {
    std::size_t count = 0;
    // Reads `count` when called: it is 0 for the positions, which set it, and binding for the
    // attributes after them. Optional ones that are missing are filled with ones, which makes the
    // colours white.
    const auto attribute = [&](const std::string& name, int width, bool required) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            if (required) throw ContentError("a mesh has no " + name);
            return std::vector(count * width, 1.0f);
        }
        std::vector<float> numbers = file.Numbers(found->second, width);
        if (count > 0 && numbers.size() != count * width) throw ContentError(name + " does not fit its mesh");
        return numbers;
    };
    const std::vector<float> positions = attribute("POSITION", 3, true);
    count = positions.size() / 3;
    const std::vector<float> normals = attribute("NORMAL", 3, true);
    const std::vector<float> uvs = attribute("TEXCOORD_0", 2, false);
    const std::vector<float> colors = attribute("COLOR_0", 4, false);
    for (std::size_t i = 0; i < count; ++i) {
        const float* linear = &colors[i * 4];
        data.vertices.push_back({MirroredAt(&positions[i * 3]),
                                 MirroredAt(&normals[i * 3]),
                                 {uvs[i * 2], uvs[i * 2 + 1]},
                                 engine::Pack({ToSrgb(linear[0]), ToSrgb(linear[1]), ToSrgb(linear[2]), linear[3]})});
    }
    if (data.bindPoses.empty()) return;

    const std::vector<float> joints = attribute("JOINTS_0", 4, true);
    const std::vector<float> weights = attribute("WEIGHTS_0", 4, true);
    for (std::size_t i = 0; i < count; ++i) data.weights.push_back(PackWeights(&joints[i * 4], &weights[i * 4]));
}

void AppendPart(const GltfFile& file, const tinygltf::Primitive& primitive, engine::MeshData& data) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0) {
        throw ContentError("only indexed triangles can be imported");
    }
    // The indices of a primitive start at 0, so they are shifted by the vertices already there;
    // this must be taken before more are appended.
    const auto base = static_cast<std::uint32_t>(data.vertices.size());
    AppendVertices(file, primitive, data);

    const std::vector<float> indices = file.Numbers(primitive.indices, 1);
    data.parts.push_back({static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(indices.size())});
    // Mirroring turns the triangles over; swapping two corners turns them back.
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        // With 100 vertices before it, the triangle 0, 1, 2 becomes 100, 102, 101.
        for (const int corner : {0, 2, 1})
            data.indices.push_back(base + static_cast<std::uint32_t>(indices[first + corner]));
    }
}

}  // namespace

ImportedMesh ImportMesh(const GltfFile& file, int mesh, int skin) {
    const tinygltf::Model& model = file.Model();
    const auto materialOf = [&](const tinygltf::Primitive& primitive) {
        return primitive.material < 0 ? std::string(kMainMaterial)
                                      : GltfFile::At(model.materials, primitive.material).name;
    };
    std::vector<tinygltf::Primitive> primitives = GltfFile::At(model.meshes, mesh).primitives;
    // Works on a copy, as the model is const. Parts named Glass, Lit and Metal come out as Lit,
    // Glass, Metal; a primitive without a material counts as Lit.
    std::ranges::stable_partition(primitives, [&](const auto& part) { return materialOf(part) == kMainMaterial; });

    ImportedMesh imported;
    if (skin >= 0) imported.data.bindPoses = BindPoses(file, GltfFile::At(model.skins, skin));
    for (const tinygltf::Primitive& primitive : primitives) {
        AppendPart(file, primitive, imported.data);
        imported.materials.push_back(materialOf(primitive));
    }
    return imported;
}

}  // namespace packer
