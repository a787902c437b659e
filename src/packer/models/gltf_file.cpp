/*
 * Parses a .glb file, names its nodes by path and reads its buffers as floats. The constructor
 * fills the model first and then the paths, which hold an empty string for a node outside the
 * scene; afterwards both are only read. RestPose gives game coordinates, but Numbers gives the
 * file's own, so its callers must mirror what has a direction.
 */
#include "packer/models/gltf_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/text.h"

namespace packer {
namespace {

using engine::ContentError;

template <class T>
float NumberAt(const unsigned char* place, bool normalized) {
    T number;
    // Copied bytewise, since the place in the buffer may not be aligned for T.
    std::memcpy(&number, place, sizeof number);
    if (!normalized) return static_cast<float>(number);
    // Signed types reach one step further below zero: as int8, -128 / 127 is about -1.008 and is
    // raised to -1.
    return std::max(static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

float NumberAt(const unsigned char* place, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<std::int8_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return NumberAt<std::uint8_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<std::int16_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return NumberAt<std::uint16_t>(place, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<std::uint32_t>(place, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return NumberAt<float>(place, false);
        default: throw ContentError("it holds numbers of an unknown type");
    }
}

// Needs at least three numbers and ignores the rest, so it also takes the x, y and z of a
// rotation.
engine::Vec3 ToVec3(const std::vector<double>& numbers) {
    return {static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2])};
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning, data,
                                                   static_cast<unsigned>(bytes.size()))) {
        throw ContentError("it is no valid .glb file: " + std::string(engine::Trim(error)));
    }
    // NamePaths writes by node index, so the list must have its full size first.
    paths.resize(model.nodes.size());
    NamePaths(Roots(), "");
}

const std::vector<int>& GltfFile::Roots() const {
    // The default scene is -1 if the file names none, and the first scene is taken then.
    return At(model.scenes, std::max(model.defaultScene, 0)).nodes;
}

const std::string& GltfFile::NodePath(int node) const {
    if (At(paths, node).empty()) throw ContentError("it uses a node that is not in its scene");
    return paths[node];
}

Pose GltfFile::RestPose(int index) const {
    const tinygltf::Node& node = At(model.nodes, index);
    if (!node.matrix.empty()) throw ContentError(node.name + " needs a position, rotation and scale, not a matrix");
    Pose pose;
    // Parts that the file does not give are empty lists, for which the defaults of Pose stand.
    // Mirroring an axis does not change the scale along it, so the scale is taken as it is.
    if (node.translation.size() == 3) pose.position = Mirrored(ToVec3(node.translation));
    if (node.scale.size() == 3) pose.scale = ToVec3(node.scale);
    if (node.rotation.size() == 4) {
        const engine::Vec3 axis = ToVec3(node.rotation);
        pose.rotation = Mirrored(engine::Quat{axis.x, axis.y, axis.z, static_cast<float>(node.rotation[3])});
    }
    return pose;
}

std::vector<float> GltfFile::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = At(model.accessors, index);
    if (accessor.sparse.isSparse) throw ContentError("sparse accessors cannot be imported");
    const tinygltf::BufferView& view = At(model.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer).data;

    const int given = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs its own bytes but no full stride: 3 elements of 12 bytes at stride 16
    // from offset 0 end at 2 * 16 + 12 = 44. The count is compared with the buffer before it is
    // multiplied, as the product of a huge one could wrap around.
    if (given <= 0 || size <= 0 || stride <= 0 || accessor.count == 0 || accessor.count > buffer.size() ||
        start > buffer.size() || start + (accessor.count - 1) * stride + given * size > buffer.size()) {
        throw ContentError("an accessor does not fit its buffer");
    }

    // Starting with ones does the padding: a colour of three numbers read at width 4 gets the
    // alpha 1.
    std::vector<float> numbers(accessor.count * width, 1.0f);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int i = 0; i < std::min(given, width); ++i) {
            numbers[element * width + i] = NumberAt(&buffer[start + element * stride + i * size], accessor);
        }
    }
    return numbers;
}

void GltfFile::NamePaths(const std::vector<int>& siblings, const std::string& prefix) {
    for (const int index : siblings) {
        const tinygltf::Node& node = At(model.nodes, index);
        // The slash separates the names in a path, so a name that holds one would be ambiguous.
        if (node.name.empty() || node.name.find_first_of("/#") != std::string::npos) {
            throw ContentError("a node cannot be named \"" + node.name + '"');
        }
        const std::string path = prefix + node.name;
        // Catches siblings of the same name as well as a node that is reached twice. As the path
        // is set before the children are visited, a cycle ends here too.
        if (!paths[index].empty() || std::ranges::count(paths, path) > 0) throw ContentError(path + " is there twice");
        paths[index] = path;
        NamePaths(node.children, path + '/');
    }
}

}  // namespace packer
