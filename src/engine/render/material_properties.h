#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;
class Value;

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec3 XYZ() const { return {x, y, z}; }
    bool operator==(const Vec4&) const = default;
};

/// A named input of a shader: up to four numbers, or a texture with its tiling (x, y) and offset (z, w).
struct MaterialProperty {
    static constexpr Vec4 kUntiled{1, 1, 0, 0};

    std::string name;
    Vec4 numbers;
    std::shared_ptr<Texture> texture;
};

class MaterialProperties {
public:
    MaterialProperties() = default;
    /// From a map whose values are numbers, lists of numbers, "#" colours or the paths of textures.
    explicit MaterialProperties(const Value& authored);

    const MaterialProperty* Find(std::string_view name) const;
    /// Adds it, with `initial` as its numbers, if it is missing.
    MaterialProperty& Obtain(std::string_view name, Vec4 initial = {});

private:
    std::vector<MaterialProperty> properties;
};

}  // namespace engine
