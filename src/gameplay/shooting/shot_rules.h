#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The rules of a shot that need no scene.

/// A piece of a flight, and when the projectile flies it.
struct PathSegment {
    /// Piece `index` of `count` equal ones. The last reaches a little further, so that it meets the surface aimed at.
    static PathSegment Of(engine::Vec3 start, engine::Vec3 end, float flightSeconds, int index, int count);

    float Length() const { return Distance(from, to); }
    engine::Vec3 Direction() const { return (to - from).Normalized(); }
    /// Seconds after the shot at which the projectile is as far along as `point`.
    float TimeAt(engine::Vec3 point) const;

    engine::Vec3 from, to;
    float startTime = 0, duration = 0;
};

/// A machine gun's rhythm: some rounds in quick succession, then a pause.
class Burst {
public:
    struct Pattern {
        int rounds = 1;
        float secondsBetweenRounds = 0;
        float pauseSeconds = 0;
    };

    /// Counts the wait down; true once it is over.
    bool Due(float seconds);
    /// A round has left.
    void Fired(const Pattern& pattern);
    /// A round was due, but there was nothing to shoot at.
    void Held(const Pattern& pattern) { cooldownTimer = pattern.secondsBetweenRounds; }

private:
    int bulletCounter = 0;
    float cooldownTimer = 0;
};

namespace ShotRules {

/// The control point of the curve along which a flight is drawn: the middle, or for a lobbed shot a point further on
/// that is the higher the deeper the aim point lies.
engine::Vec3 ControlPoint(engine::Vec3 start, engine::Vec3 end, bool lobbed, float aimDepth);

/// A random point of a ring.
engine::Vec2 GetCirclePoint(float minRadius, float maxRadius);
/// The points at which the pellets of one machine-shotgun shot are aimed.
std::vector<engine::Vec3> RandomLaunchPoint(engine::Vec3 center);
/// Half of the pellets deal the weapon's whole damage between them.
int PelletDamage(int weaponDamage);

/// The number after the last "#" of a level's condition.
std::optional<int> GoldScore(std::string_view condition);

/// From 1 with the finger on the crosshair down to 0.5, by their distance in world units.
float AssistanceLevel(float distance);

}  // namespace ShotRules
