#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/frame.h"
#include "engine/render/gl_objects.h"

namespace engine {

/// Compiles each variant of a shader when it is first used, and feeds it. Shaders of the same text share programs.
class GlPrograms {
public:
    struct Inputs {
        const Pass& pass;
        const std::array<float, 16>& worldToClip;
        const DrawCall& call;
        const Material& material;
        const Texture& white;
    };

    GlPrograms();
    ~GlPrograms();

    /// Makes the material's program current. False, after one logged error, if it does not compile.
    bool Use(const Inputs& inputs);

private:
    struct Variant;

    /// By the hash of the source and the keywords' defines.
    std::map<std::pair<std::size_t, std::string>, std::unique_ptr<Variant>> variants;
};

}  // namespace engine
