#include "engine/physics/physics.h"

#include <algorithm>

// A room has a few hundred colliders and most of them move in every step, so a plain walk over their boxes is
// cheaper than keeping a tree up to date.
namespace engine {
namespace {

constexpr float kReachMargin = 0.01f;

bool queriesHitTriggers = true;

/// Calls `test(shape)` for each collider that passes the filter and whose box touches `reach`.
template <class Test>
std::vector<RaycastHit> Gather(Extent reach, const QueryFilter& filter, Test test) {
    reach = reach.Grown(kReachMargin);
    const bool triggers = filter.triggers && queriesHitTriggers;
    std::vector<RaycastHit> hits;
    Collider::AllEnabled().ForEach([&](Collider& collider) {
        const Shape& shape = collider.WorldShape();
        if (!shape.Exists() || !shape.Bounds().Touches(reach)) return;
        if ((collider.IsTrigger() && !triggers) || !filter.layers.Has(collider.Layer())) return;
        if (const auto hit = test(shape)) hits.push_back({&collider, hit->point, hit->normal, hit->distance});
    });
    return hits;
}

void SortNearestFirst(std::vector<RaycastHit>& hits, Vec3 from) {
    std::ranges::stable_sort(
        hits, {}, [from](const RaycastHit& hit) { return std::pair(hit.distance, (hit.point - from).SqrLength()); });
}

/// Also for a very short vector. Nothing for zero and for what is not a number.
std::optional<Vec3> DirectionOf(Vec3 vector) {
    const float length = vector.Length();
    return length > 0 && std::isfinite(length) ? std::optional(vector / length) : std::nullopt;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, QueryFilter filter) {
    const auto hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, QueryFilter filter) {
    const auto direction = DirectionOf(ray.direction);
    if (!direction || !(maxDistance > 0)) return {};
    ray.direction = *direction;
    maxDistance = std::min(maxDistance, kAnyDistance);

    const Extent reach = Extent::Around(ray.origin, kZero).Joined(Extent::Around(ray.At(maxDistance), kZero));
    auto hits = Gather(reach, filter, [&](const Shape& shape) { return shape.Cast(ray, maxDistance); });
    SortNearestFirst(hits, ray.origin);
    return hits;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                                QueryFilter filter) {
    const auto heading = DirectionOf(direction);
    const Shape capsule = Shape::Capsule(a, b, radius);
    if (!heading || !capsule.Exists() || !(maxDistance >= 0)) return {};
    maxDistance = std::min(maxDistance, kAnyDistance);

    const Shape ball = Shape::Capsule(a, a, radius);
    const Extent start = capsule.Bounds();
    const Vec3 way = *heading * maxDistance;
    auto hits = Gather(start.Joined({start.low + way, start.high + way}), filter, [&](const Shape& shape) {
        const auto overlap = shape.Overlap(capsule);
        if (!overlap) return shape.Sweep(capsule, *heading, maxDistance);

        // The deepest point may be on the far side; the one that the ball at `a` meets on its way to `b` is not.
        auto contact = shape.Overlap(ball);
        if (!contact && a != b) contact = shape.Sweep(ball, (b - a) / Distance(a, b), Distance(a, b));
        if (contact) contact->distance = 0;
        return contact ? contact : overlap;
    });
    SortNearestFirst(hits, a);
    return hits;
}

std::vector<RaycastHit> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    const Shape sphere = Shape::Capsule(center, center, radius);
    if (!sphere.Exists()) return {};
    auto hits = Gather(sphere.Bounds(), filter, [&](const Shape& shape) { return shape.Overlap(sphere); });
    for (RaycastHit& hit : hits) hit.distance = Distance(center, hit.point);
    SortNearestFirst(hits, center);
    return hits;
}

bool Physics::QueriesHitTriggers() {
    return queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool value) {
    queriesHitTriggers = value;
}

}  // namespace engine
