/*
 * Turns explosions and area kills into ordinary hits: a target that is caught gets a made-up shot
 * record, which goes through MultiOnCollider like the record of a real shot. Area kills choose
 * their victims by position and carry the caller's damage, while blasts choose them by state and a
 * ray test and set their life to 1 instead. Both hand on a running number that spaces out the hit
 * sounds. A victim can explode in its turn while the loop that hit it is still running, so IsDead
 * may change between two steps of a loop.
 */
#include <algorithm>

#include "data/common_defines.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "framework/util/geometry.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/explod_spread_effect.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kBlastReach = 1000;
// In scene units, so the sheltered zone behind a shield is a capsule 12 across.
constexpr float kShieldRadius = 6;
constexpr int kSpreadScore = 10;

/// The record of a shot that nobody fired, with its one hit. `collider` may be empty.
std::shared_ptr<ShootData> UnfiredShot(int round, int targetId, const engine::RaycastHit& hit, int score, int damage) {
    namespace CommonDefines = QV::Data::CommonDefines;
    const EnvMaterials material = hit.collider ? CommonDefines::getMaterial(hit.collider->Tag()) : EnvMaterials::None;
    const HitObjectType type =
        hit.collider ? CommonDefines::getHitType(engine::Layers::Name(hit.collider->Layer())) : HitObjectType::None;

    auto shot = ShootData::GetData({}, {}, {}, {}, 0, material, type, round);
    // The damage goes on the shot as well as on its result, because GetAttackDamage starts from
    // the shot's hitDamage.
    shot->hitDamage = shot->baseDamage = damage;
    shot->listResults.push_back(
        ShootResult::GetData(targetId, hit.normal, hit.point, 0, -1, score, hit.collider, damage, false));
    return shot;
}

bool IsRealAndAlive(const TargetObject& target) {
    return target.isRealTarget && !target.IsDead;
}

bool IsShield(const TargetObject& target) {
    return target.IsBlockExplod && !target.IsDead && !target.HasAttribute(TargetAttribs::IsPenetrative);
}

}  // namespace

// Deals at least 1 damage, so a monster with more life than that can survive the call. A target
// without a targetCtrl is left untouched.
void TargetObject::Killed(int index, int round, int damage) {
    if (!targetCtrl) return;
    engine::RaycastHit hit;
    if (!targetCtrl->colliders.empty()) hit.collider = targetCtrl->colliders.front().collider;
    if (hit.collider) hit.point = hit.collider->GetTransform()->Position();

    const auto shot = UnfiredShot(round, ID(), hit, 0, std::max(damage, 1));
    shot->hitAccuracy = 100;
    MultiOnCollider(*shot, shot->listResults.back(), index);
}

// Here `index` also advances when Killed returns early, so the numbers that reach the sounds may
// have gaps. IsDead is read afresh for every target, since an earlier kill in this loop may have
// set off an oil drum.
void TargetObject::KillOthers(int round, int damage, const std::function<bool(Vec3)>& reaches) {
    int index = 0;
    for (const Ref<TargetObject>& other : mTargetMgr->GetRoundTargets(round)) {
        if (other.Get() == this || other->IsDead || !other->m_objShape) continue;
        if (reaches(other->getWorldPos())) other->Killed(index++, round, damage);
    }
}

void TargetObject::KilledWithRadius(int round, int damage, float killRadius) {
    if (!m_objShape) return;
    const Vec3 centre = getWorldPos();
    // A radius of 0 or less reaches every target of the round. Otherwise the border lies outside:
    // with a radius of 5, a target at 4.9 is hit and one at exactly 5 is not.
    KillOthers(round, damage, [&](Vec3 place) { return killRadius <= 0 || Distance(centre, place) < killRadius; });
}

void TargetObject::KilledWithRectangle(int round, int damage, const std::vector<Vec3>& rectangleList) {
    KillOthers(round, damage, [&](Vec3 place) { return nudra::Utils::IsPointInPolygon(place, rectangleList); });
}

bool TargetObject::TakeBlast(Vec3 origin, Vec3 centre, int round, int score, int sequence) {
    // The blast counts when a ray that leaves the origin on the far side from the target meets anything at all.
    const Vec3 away = (origin - centre).Normalized();
    auto hit = engine::Physics::Raycast({origin, away}, kBlastReach);
    if (!hit) return false;
    hit->normal = away;

    const auto shot = UnfiredShot(round, ID(), *hit, score, 0);
    // A target that loses one life per hit goes from 1 to 0 in HandleDamage and dies, however much
    // life it had before. The shot's damage of 0 plays no part for it.
    m_life = 1;
    MultiOnCollider(*shot, shot->listResults.back(), sequence);
    return true;
}

void TargetObject::BoomAllTarget(int /*targetID*/, int round) {
    if (!ModelCenter) return;
    const Vec3 origin = ModelCenter->Position();
    TargetManager::Targets reached = mTargetMgr->GetRoundTargets(round);
    // Filters a copy, so the manager's own list keeps its targets.
    std::erase_if(reached, [](const Ref<TargetObject>& target) {
        return !IsRealAndAlive(*target) && !target->aniPlayer.As<ExplodSpreadEffect>();
    });

    int sequence = 0;
    for (const Ref<TargetObject>& target : reached) {
        if (!target->ModelCenter) continue;
        // The number grows only on a hit, which keeps the sounds evenly spaced: the third target
        // hit gets 2 and sounds 0.24 seconds late.
        if (target->TakeBlast(origin, target->ModelCenter->Position(), round, 0, sequence)) ++sequence;
    }
}

// Works in two passes, because a shield may come later in the list than the target it covers:
// first gather the candidates and what the shields shelter, then drop the sheltered ones and blast
// the rest.
void TargetObject::CheckSpreadTarget(int targetID, int round) {
    const Ref<TargetObject> origin = mTargetMgr->FindObject(round, targetID);
    if (!origin) return;

    TargetManager::Targets reached;
    std::vector<Ref<engine::Collider>> sheltered;
    for (const Ref<TargetObject>& target : mTargetMgr->GetRoundTargets(round)) {
        if (target == origin) continue;
        // A shield goes into neither list itself, so this blast does not hit it directly.
        if (IsShield(*target)) {
            std::ranges::copy(CheckBlockTarget(*origin, *target), std::back_inserter(sheltered));
        } else if (IsRealAndAlive(*target)) {
            reached.push_back(target);
        }
    }
    for (const Ref<engine::Collider>& collider : sheltered) {
        std::erase_if(reached, [&](const Ref<TargetObject>& target) { return target->FindCollider(collider); });
    }

    int sequence = 0;
    for (const Ref<TargetObject>& target : reached) {
        // An earlier blast in this loop may have killed the target through an exploding drum.
        if (target->IsDead) continue;
        if (target->TakeBlast(origin->getWorldPos(), target->getWorldPos(), round, kSpreadScore, sequence)) ++sequence;
    }
}

// Finds the colliders in the shadow of the shield `start`. A ray from its centre, pointing away
// from the origin, finds the first thing behind it, and a capsule spanning those two points is
// swept onwards. With nothing behind the shield the result is empty and it shelters no one.
std::vector<Ref<engine::Collider>> TargetObject::CheckBlockTarget(const TargetObject& origin,
                                                                  const TargetObject& start) {
    if (!origin.ModelCenter || !start.ModelCenter) return {};
    const Vec3 centre = start.ModelCenter->Position();
    const Vec3 onwards = (centre - origin.ModelCenter->Position()).Normalized();
    const auto behind = engine::Physics::Raycast({centre, onwards}, kBlastReach);
    if (!behind) return {};

    std::vector<Ref<engine::Collider>> colliders;
    for (const engine::RaycastHit& hit : engine::Physics::CapsuleCastAll(centre, behind->point, kShieldRadius, onwards,
                                                                         engine::Physics::kAnyDistance)) {
        colliders.push_back(hit.collider);
    }
    return colliders;
}
