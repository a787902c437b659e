// Testing a piece of a shot's path against the targets of the round. Scenery stops nothing here: the path itself ends
// at the aim point.

#include <algorithm>

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/GamePredata.pb.h"
#include "data/ui_manager.h"
#include "engine/physics/physics.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using namespace engine;

namespace {

/// A ray, or for a shotgun a capsule that widens with the distance flown.
std::vector<RaycastHit> Sweep(const ShootData& shot, const PathSegment& segment) {
    // An ordinary shot has no width, so a plain ray along the segment is enough.
    if (shot.weaponType != kestrix::data::Shotgun) {
        return Physics::RaycastAll({segment.from, segment.Direction()}, segment.Length());
    }
    const float spread = kestrix::DataService::Instance().gamePredata()->shotgunrange() *
                         kestrix::Player::instance().shotgunRangeRatio();
    // The radius grows with the distance from the muzzle to the segment's end: a spread of 0.05
    // gives 0.5 at 10 units and 1 at 20.
    std::vector<RaycastHit> hits = Physics::CapsuleCastAll(
        segment.from, segment.to, spread * Distance(segment.to, shot.firePos), segment.Direction(), segment.Length());
    // The caller stops at the first hit that ends the shot, so the nearest must come first.
    // Squared lengths sort the same way as lengths.
    std::ranges::stable_sort(hits, {}, [&](const RaycastHit& hit) { return (hit.point - segment.from).SqrLength(); });
    return hits;
}

// Compares targets, not colliders, so a target with several colliders, or one that reaches across
// two segments, counts once per shot.
bool WasHit(const ShootData& shot, const TargetObject& target) {
    return std::ranges::count(shot.listResults, target.ID(), &ShootResult::id) > 0;
}

/// Appends the hit, and gives `stops` back.
bool Record(ShootData& shot, const TargetObject& target, const RaycastHit& hit, Vec3 direction, float time,
            bool stops) {
    const auto controller = target.targetCtrl;
    // A target with a controller has no rings: it gets -1, the controller scores the collider, and
    // the flight direction stands in for the surface normal.
    const int ring = controller ? -1 : target.getScoreIndex(hit.collider);
    const int score = controller ? controller->GetScore(hit.collider) : target.getScore(ring);
    const Vec3 normal = controller ? direction : hit.normal;

    shot.listResults.push_back(
        ShootResult::GetData(target.ID(), normal, hit.point, time, ring, score, hit.collider, shot.hitDamage, false));
    shot.shortDis = target.distanceLimist();
    // Both flags only ever gain, so a shot that passes through one target and stops in the next
    // carries both.
    shot.containUnPenetrative |= stops;
    shot.containPenetrative |= !stops;
    return stops;
}

}  // namespace

// Runs for every collider met, so mHitMonster tells only about the latest one: a collider without
// a target clears it again. The stored collider stays with the last target found.
Ref<TargetObject> Shooter::Meet(ShootData& sdata, const RaycastHit& hit) {
    const Ref<TargetObject> target = targetMgr().foundTarget(Round(), hit.collider);
    mHitMonster = static_cast<bool>(target);
    if (target) sdata.collider = hit.collider;
    return target;
}

// Tests one segment and returns true if a target in it ends the flight. Hits are collected in the
// shot across calls, and passing through a target records it but lets the path go on.
bool Shooter::CheckValidCollision(ShootData& sdata, const PathSegment& segment) {
    const std::vector<RaycastHit> hits = Sweep(sdata, segment);
    // An empty segment leaves mHitMonster and the earlier analysis untouched.
    if (hits.empty()) return false;

    const bool piercing = UIManager::IsMachineCrossbow(sdata.weaponId) || UIManager::IsSniperRifle(sdata.weaponId);
    bool ended = false;
    for (const RaycastHit& hit : hits) {
        const Ref<TargetObject> target = Meet(sdata, hit);
        if (!target) continue;

        // The collider belongs to a target of the round but is not a scoring part. Nothing is
        // recorded, and ground only marks the shot.
        if (!target->targetCtrl && hit.collider->Tag() != "target") {
            if (Layers::Name(hit.collider->Layer()) == "ground") sdata.containUnPenetrative = true;
        } else if (!WasHit(sdata, *target)) {
            // Piercing helps only against targets with a controller. A sniper rifle's shot passes
            // through those, yet ends at a plain target that stops arrows.
            const bool stops = target->IsStopArrowMoving() && !(piercing && target->targetCtrl);
            ended = Record(sdata, *target, hit, segment.Direction(), segment.TimeAt(hit.point), stops);
            if (ended) break;
        }
    }
    // Runs after the loop, so it also takes in the hit that ended it.
    sdata.anaylise(targetMgr());
    return ended;
}

// Each launch point is a pellet with a ray of its own. WasHit is not asked, so two pellets in one
// target make two records, each with the pellet's share of the damage.
bool Shooter::CheckValidCollisionShotGun(ShootData& sdata, const PathSegment& segment) {
    const Vec3 center = m_transRayPoint ? m_transRayPoint->Position() : segment.to;

    bool ended = false;
    for (const Vec3 point : ShotRules::RandomLaunchPoint(center)) {
        const Vec3 direction = point - segment.from;
        for (const RaycastHit& hit : Physics::RaycastAll({segment.from, direction}, segment.Length())) {
            const Ref<TargetObject> target = Meet(sdata, hit);
            // Pellets count only on targets that have a controller.
            if (!target || !target->targetCtrl) continue;

            if (Record(sdata, *target, hit, direction, segment.TimeAt(hit.point), target->IsStopArrowMoving())) {
                ended = true;
                // Ends this pellet alone; the others still fly, and one stopped pellet is enough
                // for a true result.
                break;
            }
        }
    }
    sdata.anaylise(targetMgr());
    return ended;
}
