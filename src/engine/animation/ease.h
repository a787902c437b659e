#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The standard easing curves. `In` starts gently, `Out` ends gently.
enum class Ease {
    Linear,
    /// Holds the first value, then jumps at the end.
    Step,
    // clang-format off
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
};

/// The eased progress at `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends; the `Back` and `Elastic`
/// curves overshoot in between.
float Eased(Ease ease, float t);

inline float Eased(Ease ease, float from, float to, float t) {
    return from + (to - from) * Eased(ease, t);
}

/// Finds an ease by its enumerator's name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
