/*
 * Turns a distance, measured in radii, into a ratio between two bounds. The curves hold no state,
 * so getParam can hand out the same static instance on each call.
 */
#include "gameplay/shooting/aim_curves.h"

#include "engine/core/math.h"

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const {
    if (radius == 0) return maxradio;

    const float radii = distance / radius;
    if (radii < 1) return minradio;
    if (radii > clamp) return maxradio;
    if (std::abs(clamp - 1) < 1e-6f) return 1;
    return engine::Lerp(minradio, maxradio, (radii - 1) / (clamp - 1));
}

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const {
    if (clamp * radius == 0) return maxradio;

    const float t = engine::Clamp01(distance / (clamp * radius));
    const float rest = 1 - t;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there; at t = 0.25 the first half
    // gives 4 * 0.25 * 0.25 * 0.25 = 0.0625.
    return engine::Lerp(minradio, maxradio, t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest);
}

const IAiming* AimParamMgr::getParam(AimParamType type) {
    static const LinearAiming linear;
    static const InOutCubicAiming cubic;
    switch (type) {
        case AimParamType::Linear: return &linear;
        case AimParamType::InOutCubic: return &cubic;
    }
    return nullptr;
}
