#pragma once

#include <tiny_gltf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

// For the sources of this folder alone.
namespace packer {

/// A node's pose under its parent, in game coordinates.
struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale = engine::kOne;
};

/// A parsed .glb file with checked access. Everything throws an engine::ContentError for what cannot be imported.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model& Model() const { return model; }
    const std::vector<int>& Roots() const;
    /// From the model's root: "Root/Hips/Chest".
    const std::string& NodePath(int node) const;
    Pose RestPose(int node) const;

    /// The accessor's elements, each padded with ones, or cut, to `width` numbers.
    std::vector<float> Numbers(int accessor, int width) const;

    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        if (index < 0 || index >= std::ssize(list)) throw engine::ContentError("it refers to something that it lacks");
        return list[index];
    }

private:
    void NamePaths(const std::vector<int>& siblings, const std::string& prefix);

    tinygltf::Model model;
    std::vector<std::string> paths;
};

// glTF is right-handed; the game's x is its -x.
constexpr engine::Vec3 Mirrored(engine::Vec3 v) {
    return {-v.x, v.y, v.z};
}
constexpr engine::Quat Mirrored(engine::Quat q) {
    return {q.x, -q.y, -q.z, q.w};
}

inline engine::Value ToValue(engine::Vec3 v) {
    return engine::Value::List({v.x, v.y, v.z});
}
inline engine::Value ToValue(engine::Quat q) {
    return engine::Value::List({q.x, q.y, q.z, q.w});
}

}  // namespace packer
