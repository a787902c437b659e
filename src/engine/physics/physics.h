#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    /// On the collider's surface, in world space.
    Vec3 point, normal;
    float distance = 0;
};

/// Which colliders a query meets.
struct QueryFilter {
    LayerMask layers = {};
    bool triggers = true;
};

inline constexpr QueryFilter kNoTriggers{.triggers = false};

/// Queries against the enabled colliders as they stand at that moment. Directions need not be normalised; a zero
/// one hits nothing. Lists hold each collider once, the nearest first.
class Physics {
public:
    static constexpr float kAnyDistance = 1e5f;
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// A ray does not hit a solid that it starts in.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kAnyDistance, QueryFilter filter = {});
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = kAnyDistance, QueryFilter filter = {});
    /// Sweeps the capsule round the line from `a` to `b`. What it overlaps from the start is hit at distance 0, with
    /// a true point of contact; of those, the one whose point is nearest to `a` comes first.
    static std::vector<RaycastHit> CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                                  QueryFilter filter = {});
    /// `distance` is from `center` to the point of contact.
    static std::vector<RaycastHit> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

    /// While it is off, no query meets a trigger, whatever its filter says.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    /// For the loop: moves the rigid bodies by one physics step, then reports the new contacts.
    static void Step();
};

}  // namespace engine
