/*
 * Works out the numbers of a shot: timed pieces of its flight, the curve it is drawn along, the
 * rhythm of automatic fire, the scatter and damage of pellets, and the help given to the aim.
 * Burst is the part that keeps state between calls: Due counts its timer down, and Fired or Held
 * sets it again. RandomLaunchPoint takes its scatter from GetCirclePoint, ring by ring. The other
 * functions depend on nothing but their arguments and constants.
 */
#include "gameplay/shooting/shot_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/core/random.h"
#include "gameplay/shooting/magic_num.h"

using namespace engine;

namespace {

constexpr float kOvershoot = 1.01f;

constexpr float kLobShare = 0.618f;
constexpr float bezierMinY = 0, bezierMaxY = 8;
constexpr float bezierMinZ = 30, bezierMaxZ = 130;

struct PelletRing {
    int pellets;
    float outerRadius;
};
// Each ring begins where the one before it ends, so the radii must rise from entry to entry.
constexpr PelletRing kPelletRings[] = {{8, 0.1f}, {7, 0.2f}, {9, 0.3f}};
// Half of the 24 pellets in kPelletRings (8 + 7 + 9). PelletDamage divides by it, so a change to
// the rings needs a change here.
constexpr int oneShootbullets = 12;

}  // namespace

PathSegment PathSegment::Of(Vec3 start, Vec3 end, float flightSeconds, int index, int count) {
    // `count` must be above 0. With 4 pieces and a flight of 2 seconds, piece 3 starts at 1.5
    // seconds and lasts 0.5.
    const float share = 1 / static_cast<float>(count);
    const float flown = static_cast<float>(index) * share;

    PathSegment segment{Lerp(start, end, flown), Lerp(start, end, flown + share), flightSeconds * flown,
                        flightSeconds * share};
    // The direction has length 1, so this adds 1.01 units, not one percent. The duration stays the
    // same: a last piece of 10 units becomes 11.01, and its old end is reached after 10/11.01 of
    // its time.
    if (index == count - 1) segment.to += segment.Direction() * kOvershoot;
    return segment;
}

float PathSegment::TimeAt(Vec3 point) const {
    const float length = Length();
    // Expects a point on the piece, since the distance is neither projected nor clamped. A piece
    // without length gives its start time instead of dividing by zero.
    return length > 0 ? startTime + Distance(from, point) / length * duration : startTime;
}

bool Burst::Due(float seconds) {
    cooldownTimer -= seconds;
    // The timer stays below zero until Fired or Held sets it, so a round that is due remains due.
    return cooldownTimer < 0;
}

void Burst::Fired(const Pattern& pattern) {
    // With 3 rounds, the first two are followed by the short wait. The third resets the counter
    // and brings the pause.
    const bool complete = ++bulletCounter >= pattern.rounds;
    if (complete) bulletCounter = 0;
    cooldownTimer = complete ? pattern.pauseSeconds : pattern.secondsBetweenRounds;
}

namespace ShotRules {

Vec3 ControlPoint(Vec3 start, Vec3 end, bool lobbed, float aimDepth) {
    if (!lobbed) return Lerp(start, end, 0.5f);
    // An aim depth of 95 lifts the point by (95 - 30) / 130 * 8 = 4 units. At 30 or less there is
    // no lift.
    const float lift = std::max(bezierMinY, (aimDepth - bezierMinZ) / bezierMaxZ * bezierMaxY);
    return Lerp(start, end, kLobShare) + kUp * lift;
}

Vec2 GetCirclePoint(float minRadius, float maxRadius) {
    // The radius is drawn evenly, not the area, so points lie denser towards the inner edge.
    const float radius = Random::Range(minRadius, maxRadius);
    const float angle = Random::Range(0.0f, 2 * kPi);
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

std::vector<Vec3> RandomLaunchPoint(Vec3 center) {
    std::vector<Vec3> points;
    float innerRadius = 0;
    for (const PelletRing& ring : kPelletRings) {
        for (int pellet = 0; pellet < ring.pellets; ++pellet) {
            points.push_back(center + WithZ(GetCirclePoint(innerRadius, ring.outerRadius)));
        }
        innerRadius = ring.outerRadius;
    }
    return points;
}

int PelletDamage(int weaponDamage) {
    // Rounding up keeps twelve hits from dealing less than the weapon's damage: 100 gives 9 a
    // pellet, 108 in all.
    return CeilToInt(static_cast<float>(weaponDamage) / oneShootbullets);
}

std::optional<int> GoldScore(std::string_view condition) {
    // Without a "#", rfind gives npos, and adding 1 wraps it to 0, so the whole text is read.
    // "3#45" gives 45.
    const std::string_view last = condition.substr(condition.rfind('#') + 1);
    int score = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), score);
    // The number must fill the rest of the text: "3#45a" and an empty rest both give no score.
    if (error != std::errc{} || end != last.data() + last.size()) return std::nullopt;
    return score;
}

float AssistanceLevel(float distance) {
    // The reach is the product of the two constants. Up to half of it the level stays 1, at three
    // quarters it is 0.75, and from the full reach on it is 0.5.
    const float nearness = Clamp01(1 - distance / (MagicNum::Finger_AimCenter_Distance * MagicNum::CrossHair_Radius));
    return Clamp01(nearness + 0.5f);
}

}  // namespace ShotRules
