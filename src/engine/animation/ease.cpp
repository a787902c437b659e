/*
 * Computes eased progress from a table that holds just the `In` form of each family and mirrors it
 * for the other two. Dividing an enumerator's offset by 3 gives the family and the remainder gives
 * the form, so the table and the enumeration must keep the same order. `EaseNamed` uses the same
 * sum backwards.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Negative until t is about 0.63, then rises to 1.
float BackIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// At 0 this gives about -0.0005, so `Eased` answers the ends itself.
float ElasticIn(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kHalfTurn / 3);
}

float BounceIn(float t) {
    // Runs backwards from the landing at u = 0. Neighbouring arcs are both 0 where they meet, at
    // 1, 2 and 2.5, so the curve has no jumps.
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float centre, float depth) { return depth - (u - centre) * (u - centre); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5f, 0.25f);
    if (u < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

/// A curve's `In` form; the other two are mirrored from it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

enum Form { kIn, kOut, kInOut, kFormCount };
constexpr std::array<std::string_view, kFormCount> kFormNames = {"In", "Out", "InOut"};

// In the order of the enumeration.
constexpr std::array<Family, 9> kFamilies = {{
    {"Sine", [](float t) { return 1 - std::cos(t * kHalfTurn / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", BackIn},
    {"Elastic", ElasticIn},
    {"Bounce", BounceIn},
}};
constexpr int kFirstCurve = static_cast<int>(Ease::SineIn);
constexpr int kCurveCount = static_cast<int>(kFamilies.size()) * kFormCount;
// Catches a family missing on either side, but not two that are swapped.
static_assert(kFirstCurve + kCurveCount - 1 == static_cast<int>(Ease::BounceInOut));

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // `QuadOut` has offset 4: family 1, form 1. At t = 0.5 it gives 1 - 0.25 = 0.75.
    const int curve = static_cast<int>(ease) - kFirstCurve;
    const auto in = kFamilies[curve / kFormCount].in;
    switch (curve % kFormCount) {
        case kIn: return in(t);
        case kOut: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    if (name == "Step") return Ease::Step;
    for (int curve = 0; curve < kCurveCount; ++curve) {
        const std::string_view family = kFamilies[curve / kFormCount].name;
        // The rest must match in full, so "QuadInOut" is not taken for `QuadIn`.
        if (name.starts_with(family) && name.substr(family.size()) == kFormNames[curve % kFormCount]) {
            return static_cast<Ease>(kFirstCurve + curve);
        }
    }
    return std::nullopt;
}

}  // namespace engine
