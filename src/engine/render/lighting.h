#pragma once

#include "engine/core/math.h"

namespace engine {

class Material;

/// The light and air in which one camera sees the scene. The defaults are a mild afternoon.
struct Lighting {
    Vec3 sunDirection{0.38f, -0.74f, 0.555f};  ///< The way the light travels.
    Color sunColor{1, 0.93f, 0.79f};
    float sunIntensity = 1.15f;
    Color ambientSky{0.54f, 0.63f, 0.79f};
    Color ambientGround{0.42f, 0.40f, 0.44f};

    Color fogColor{0.72f, 0.78f, 0.84f, 0};  ///< Alpha is the most that the fog ever hides.
    float fogStart = 40;
    float fogEnd = 300;

    Color shadowColor{0.06f, 0.08f, 0.18f, 0.42f};
    float groundHeight = 0;

    Vec3 lampPosition;
    Color lampColor = kBlack;
    float lampIntensity = 0;
    float lampRange = 1;

    const Material* sky = nullptr;

    float FogAt(float depth) const { return InverseLerp(fogStart, fogEnd, depth) * fogColor.a; }
};

}  // namespace engine
