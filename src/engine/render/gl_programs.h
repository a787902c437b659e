#pragma once

#include <array>

#include "engine/render/frame.h"
#include "engine/render/gl_objects.h"

namespace engine {

/// Compiles each variant of a shader when it is first used, and feeds it.
class GlPrograms {
public:
    struct Inputs {
        const Pass& pass;
        const std::array<float, 16>& worldToClip;
        const DrawCall& call;
        const Material& material;
        const Texture& white;
    };

    /// Makes the material's program current. False, after one logged error, if it does not compile.
    static bool Use(const Inputs& inputs);
};

}  // namespace engine
