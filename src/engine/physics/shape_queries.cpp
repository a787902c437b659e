/*
 * Finds where a ray hits a shape, where a moving shape first touches it and where another is
 * deepest in it. `Cast` takes the ray into the shape's own space and solves the simple forms
 * there; for a mesh, the box test only picks the stretch that `CastAtMesh` hands to Bullet.
 * `Sweep` and `Overlap` wrap the shapes' cached solids in short-lived collision objects, so a
 * shape need not belong to a world. All shapes involved must have been placed and must exist.
 */
#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/shape.h"

// Rays meet boxes, spheres and capsules in closed form: an iterated cast is off by centimetres at the range of a shot.
namespace engine {
namespace {

struct LocalHit {
    // Negative when the ray starts inside or beyond the surface; `Cast` drops such hits.
    float distance;
    Vec3 normal;
};

// Cuts the ray with the three pairs of faces and keeps the last entry and the first exit. From
// (-5, 0, 0) along x at a half size of 1, it enters at 4 with the normal -x and would leave at 6.
std::optional<LocalHit> CastAtBox(const Ray& ray, Vec3 half) {
    LocalHit entry{-INFINITY, kZero};
    float exit = INFINITY;
    for (const Vec3 axis : {kRight, kUp, kForward}) {
        const float start = Dot(ray.origin, axis), pace = Dot(ray.direction, axis), reach = Dot(half, axis);
        if (pace == 0) {
            // A ray parallel to these faces is either outside them for good or not limited by
            // them; dividing by its pace of 0 would settle neither.
            if (std::abs(start) > reach) return std::nullopt;
            continue;
        }
        const float side = pace > 0 ? -1.0f : 1.0f;
        const float distance = (side * reach - start) / pace;
        if (distance > entry.distance) entry = {distance, axis * side};
        exit = std::min(exit, (-side * reach - start) / pace);
    }
    // Leaving one pair of faces before entering another means passing by a corner.
    if (entry.distance > exit) return std::nullopt;
    return entry;
}

/// Where the line `start + pace * t` first comes within `radius` of the origin; infinity when it never does.
float FirstWithin(Vec3 start, Vec3 pace, float radius) {
    // A ray along the spine has no pace across it; only the capsule's ends can then be hit.
    if (pace.SqrLength() < 1e-12f) return INFINITY;
    const float closest = -Dot(start, pace) / pace.SqrLength();
    // The square of half the chord that the line cuts from the sphere, negative on a miss. A start
    // 5 away, heading for the center at radius 1, gives `closest` 5, `depth` 1 and the result 4.
    const float depth = radius * radius - (start + pace * closest).SqrLength();
    return depth < 0 ? INFINITY : closest - std::sqrt(depth / pace.SqrLength());
}

/// The capsule's spine runs from -`reach` to `reach` along y.
std::optional<LocalHit> CastAtCapsule(const Ray& ray, float radius, float reach) {
    constexpr Vec3 kAcross{1, 0, 1};
    // Without y, the endless cylinder around the spine becomes a circle. The shortened direction
    // is not normalized, so the result is still a distance along the real ray.
    float first = FirstWithin(ray.origin * kAcross, ray.direction * kAcross, radius);
    // Beyond the spine's ends the cylinder is not part of the capsule, and the spheres at the ends
    // decide.
    if (std::isfinite(first) && std::abs(ray.At(first).y) > reach) first = INFINITY;
    for (const float end : {-reach, reach}) {
        first = std::min(first, FirstWithin(ray.origin - kUp * end, ray.direction, radius));
    }
    if (!std::isfinite(first)) return std::nullopt;
    const Vec3 point = ray.At(first);
    return LocalHit{first, (point - kUp * Clamp(point.y, -reach, reach)).Normalized()};
}

// The object holds a bare pointer to the solid, so `shape` must outlive it and keep its form and
// scale meanwhile.
btCollisionObject ObjectOf(const Shape& shape) {
    btCollisionObject object;
    object.setCollisionShape(shape.Solid().get());
    object.setWorldTransform(ToBullet(shape.Center(), shape.Rotation()));
    return object;
}

/// An empty world, for its table of pairwise tests.
btCollisionWorld& PairTester() {
    static btDefaultCollisionConfiguration configuration(SmallPools());
    static btCollisionDispatcher dispatcher(&configuration);
    static btSimpleBroadphase broadphase(2);
    // The world keeps pointers to the three objects above; as statics they are built before it and
    // destroyed after it.
    static btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    return world;
}

class DeepestContact : public btCollisionWorld::ContactResultCallback {
public:
    explicit DeepestContact(const btCollisionObject& surface) : surface(surface) {}

    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative where shapes penetrate. With `gap` starting at 0, points
        // that are merely near are left out, and only deeper ones replace the last.
        if (contact.getDistance() > gap) return 0;
        gap = contact.getDistance();
        // Which of the two comes first is up to Bullet's pairing. Its normal points from the
        // second to the first, so it is flipped when the surface is first, and always points away
        // from the surface.
        const bool onFirst = first->getCollisionObject() == &surface;
        hit = ShapeHit{0, FromBullet(onFirst ? contact.getPositionWorldOnA() : contact.getPositionWorldOnB()),
                       FromBullet(contact.m_normalWorldOnB) * (onFirst ? -1.0f : 1.0f)};
        return 0;
    }

    std::optional<ShapeHit> hit;

private:
    const btCollisionObject& surface;
    float gap = 0;
};

}  // namespace

std::optional<ShapeHit> Shape::Cast(const Ray& ray, float maxDistance) const {
    // A surface that one ray of a chain just fails to reach must not be just behind the next one's start.
    constexpr float kSeam = 1e-4f;

    const Quat toLocal = rotation.Inverse();
    // Only moved and turned, not scaled, so distances along the local ray hold in the world too.
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    if (IsMesh()) {
        // Only the stretch near the mesh is cast, which keeps a long ray precise.
        constexpr float kClearance = 0.1f;
        const Vec3 box = half + kOne * kClearance;
        const auto entry = CastAtBox(local, box);
        // Also spares Bullet every ray that passes the mesh by.
        if (!entry || entry->distance > maxDistance) return std::nullopt;
        const float skipped = std::max(entry->distance, 0.0f);
        // Twice the half diagonal is enough to cross the box from any entry. For half sizes of
        // 1.1, a ray of 1000 shrinks to about 3.8.
        auto hit =
            CastAtMesh({ray.At(skipped), ray.direction}, std::min(maxDistance - skipped + kSeam, 2 * box.Length()));
        if (hit) hit->distance += skipped;
        return hit;
    }

    const auto hit =
        form.kind == ShapeForm::Kind::Box ? CastAtBox(local, half) : CastAtCapsule(local, half.x, half.y - half.x);
    // The distance returned may therefore exceed `maxDistance` by up to `kSeam`.
    if (!hit || hit->distance < 0 || hit->distance > maxDistance + kSeam) return std::nullopt;
    return ShapeHit{hit->distance, ray.At(hit->distance), rotation * hit->normal};
}

std::optional<ShapeHit> Shape::CastAtMesh(const Ray& ray, float maxDistance) const {
    const btTransform from = ToBullet(ray.origin, {}), to = ToBullet(ray.At(maxDistance), {});
    btCollisionObject object = ObjectOf(*this);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(), object.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    return ShapeHit{result.m_closestHitFraction * maxDistance, FromBullet(result.m_hitPointWorld),
                    FromBullet(result.m_hitNormalWorld).Normalized()};
}

std::optional<ShapeHit> Shape::Sweep(const Shape& moving, Vec3 direction, float maxDistance) const {
    // The way is cut short behind this shape, which keeps a long sweep precise.
    const float way = std::min(maxDistance, Distance(moving.center, center) + half.Length());
    const btTransform from = ToBullet(moving.center, moving.rotation);
    const btTransform to = ToBullet(moving.center + direction * way, moving.rotation);
    btCollisionObject object = ObjectOf(*this);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    // The cast relies on `moving` being convex: for a `Triangles` form without a hull, `Solid`
    // gives a shape that is not a `btConvexShape`.
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(moving.Solid().get()), from, to, &object,
                                        object.getCollisionShape(), object.getWorldTransform(), result, 0);
    if (!result.hasHit()) return std::nullopt;
    return ShapeHit{result.m_closestHitFraction * way, FromBullet(result.m_hitPointWorld),
                    FromBullet(result.m_hitNormalWorld).Normalized()};
}

std::optional<ShapeHit> Shape::Overlap(const Shape& other) const {
    // A cheap test that spares most distant pairs the building of solids and the contact test.
    if (!bounds.Touches(other.bounds)) return std::nullopt;
    btCollisionObject surface = ObjectOf(*this), intruder = ObjectOf(other);
    DeepestContact deepest(surface);
    PairTester().contactPairTest(&intruder, &surface, deepest);
    return deepest.hit;
}

}  // namespace engine
