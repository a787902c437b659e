// What lies under the crosshair. Every test looks past debris, spent projectiles and the targets that
// let projectiles through.

#include "data/common_defines.h"
#include "data/ui_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/wind_manager.h"
#include "gameplay/targets/breakage.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using namespace engine;

namespace {

constexpr float kShortRange = 300;
constexpr float kLongRange = 1000;

QueryFilter Aimable() {
    return {.layers = ~LayerMask::Of({Breakage::kDebrisLayer, "Arrow"}), .triggers = false};
}

/// While it lasts, the round's penetrable targets have no colliders.
class LookingThrough {
public:
    LookingThrough(TargetManager& targets, int round)
        : targets(targets), round(round), needed(targets.isInteractive(round)) {
        if (needed) targets.roundInteractiveCollision(round, false);
    }
    // A copy would switch the colliders back on in its own destructor, while the original was
    // still looking through them.
    LookingThrough(const LookingThrough&) = delete;
    ~LookingThrough() {
        if (needed) targets.roundInteractiveCollision(round, true);
    }

private:
    TargetManager& targets;
    int round;
    bool needed;
};

bool IsScenery(const Collider& collider) {
    // Only the collider's layer decides; its tag plays no part.
    const HitObjectType type = QV::Data::CommonDefines::getHitType(Layers::Name(collider.Layer()));
    return type == HitObjectType::Ground || type == HitObjectType::Wall || type == HitObjectType::Door;
}

}  // namespace

Vec3 Shooter::FirePoint() const {
    return m_transScopePos->Position();
}

Vec3 Shooter::LineOfSight() const {
    return FirePoint() - eyeCamera->GetTransform()->Position();
}

Shooter::ShootResult_Raycast Shooter::roughlyGetTarget() const {
    // It needs a name to last until the method returns. An unnamed temporary would bring the
    // colliders back before the first cast.
    const LookingThrough through(targetMgr(), Round());
    // Only the shotgun gets the long range here, and a machine gun is tested over 300. The two
    // tests below shorten the range for the rifle alone.
    const float range = IsShotgun() ? kLongRange : kShortRange;

    ShootResult_Raycast aim;
    aim.hited = true;
    // One miss clears hited for good, so it stays true only if both rays meet something. Tag and
    // layer come from the last ray that hit.
    const auto cast = [&](Vec3 direction) {
        const Ray ray{FirePoint(), direction.Normalized()};
        const auto hit = Physics::Raycast(ray, range, Aimable());
        if (!hit) {
            aim.hited = false;
            return ray.At(range);
        }
        aim.tag = hit->collider->Tag();
        aim.layer = hit->collider->Layer();
        return hit->point;
    };
    aim.result_nowind = cast(LineOfSight());
    // The wind is added to the unnormalised line from eye to scope, so that distance sets how far
    // it bends the ray. A line of (0, 0, 2) with wind (0.2, 0, 0) drifts 10 sideways over 100
    // forward.
    aim.result_wind = cast(LineOfSight() + WindManager::Instance().realWind());

    // The flight ends at whichever lies nearer.
    if (aim.result_nowind.z > aim.result_wind.z) aim.result_nowind = aim.result_wind;
    return aim;
}

Shooter::ShootResult_Raycast Shooter::CheckHitTarget() const {
    const LookingThrough through(targetMgr(), Round());
    const auto hit = Physics::Raycast({FirePoint(), LineOfSight()}, IsRifle() ? kShortRange : kLongRange, Aimable());
    // A miss leaves all fields at their defaults, so hited must be tested before the point is
    // read.
    if (!hit) return {};

    // Only the nearest collider is looked at, so a wall in front of a target gives a miss.
    const Ref<TargetObject> target = targetMgr().foundTarget(Round(), hit->collider);
    if (!target || !(target->targetCtrl || hit->collider->Tag() == "target")) return {};
    return {true, hit->point, kZero, hit->collider->Tag(), hit->collider->Layer()};
}

Shooter::ShootResult_Raycast Shooter::CheckHitTargetCrossbow() const {
    const LookingThrough through(targetMgr(), Round());
    const float range = IsRifle() ? kShortRange : kLongRange;
    const Ray ray{FirePoint(), LineOfSight().Normalized()};

    ShootResult_Raycast aim;
    aim.result_nowind = ray.At(range);
    // Here the whole range is searched, and scenery in front does not hide a target. The point
    // returned is that of scenery, never of the target, and stays at the far end when there is
    // none.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, range, Aimable())) {
        const Ref<TargetObject> target = targetMgr().foundTarget(Round(), hit.collider);
        if (!aim.hited && target && target->targetCtrl) {
            aim.hited = true;
            aim.tag = hit.collider->Tag();
        }
        if (IsScenery(*hit.collider)) {
            aim.result_nowind = hit.point;
            aim.layer = hit.collider->Layer();
        }
    }
    // A sniper rifle counts as on target wherever it points; with no target met, the tag stays
    // unset.
    aim.hited = aim.hited || UIManager::IsSniperRifle();
    return aim;
}
