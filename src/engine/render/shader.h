#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material_properties.h"
#include "engine/resources/asset.h"

namespace engine {

enum class BlendMode : std::uint8_t {
    Opaque,
    Over,  ///< The shader gives colour times alpha, so alpha 0 adds light.
    Multiply,
};

enum class ShadowKind : std::uint8_t { None, Hard, Soft };

/// A GLSL program and the state that it is drawn with, from content/shaders/shaders.yaml. Its name is the
/// whole of the one that `Find` takes, such as "Unlit/SoftShadowPlanar".
class Shader : public Asset {
public:
    static constexpr std::string_view kExtension = ".shader";
    static constexpr std::string_view kFolder = "Shaders/";

    /// Null if there is none of that name.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> Decode(std::string_view bytes);

    std::string source;
    std::size_t sourceHash = 0;
    /// Those of a material's keywords that the source takes notice of.
    std::vector<std::string> keywords;
    MaterialProperties defaults;

    BlendMode blend = BlendMode::Opaque;
    bool twoSided = false;
    bool depthTest = true;
    /// The shadow of what is drawn with it. If unset, the renderer decides.
    std::optional<ShadowKind> shadow;
};

}  // namespace engine
