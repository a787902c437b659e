/*
 * Estimates the highest ground beneath a path by casting rays straight down from 50 points along
 * it.
 */
#include "gameplay/shooting/camera_helper.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "framework/util/geometry.h"

using namespace engine;

float CameraHelper::GetMaxHeight(float /*total_time*/, std::span<const Vec3> pos) {
    constexpr int kSamples = 50;
    if (pos.size() < 2) return 0;

    float highest = -std::numeric_limits<float>::infinity();
    for (int sample = 1; sample <= kSamples; ++sample) {
        const float t = static_cast<float>(sample) / kSamples;
        // The samples run from t = 0.02 to 1, so the end at t = 0 is left out: pos[1] on a line,
        // pos[0] on a curve.
        const Vec3 point =
            pos.size() == 2 ? Lerp(pos[1], pos[0], t) : QV::Util::Bezier{pos[0], pos[1], pos[2]}.GetPointAtTime(t);
        if (const auto ground = Physics::Raycast({point, -kUp})) highest = std::max(highest, ground->point.y);
    }
    return highest;
}
