/*
 * Carries one projectile from setup through its impact to the point where it can be reused.
 * SetShape collects the parts of the model and ends with Renew, which restores the state before a
 * shot and is called again for each reuse. At an impact, PlayHitAnimation attaches the projectile
 * to what it hit and shows the decal, while tryPhysicalCollision places the head and decides
 * whether the projectile sinks in, bounces off or stays. AutoDestroy only hides the object, and
 * IsSpent reads that as a sign that it is free.
 */
#include "gameplay/shooting/arrow_object.h"

#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr char kSpinClip[] = "Arrow_Rotate";
constexpr char kHitClip[] = "Hit";
constexpr float kSpinSpeed = 3;
constexpr float kNudge = 50;
constexpr float kRicochet = 1000;
constexpr float kBoltLingerSeconds = 2;

bool IsHard(EnvMaterials material) {
    return material == EnvMaterials::rock || material == EnvMaterials::metal || material == EnvMaterials::concrete;
}

}  // namespace

void ArrowObject::SetShape(Ref<engine::Object> shape, Ref<Transform> head, Ref<Transform> tail, Ref<Transform> center,
                           Ref<ArrowScar> decal) {
    m_objShape = shape;
    m_transHeader = head;
    m_transHeaderTail = tail;
    m_aniShape = shape->GetComponentInChildren<engine::ClipPlayer>();
    m_rigid = shape->GetComponent<engine::RigidBody>();
    m_mcollider = shape->GetComponentInChildren<engine::MeshCollider>(true);
    if (const Ref<Transform> slug = shape->GetTransform()->Find("root/Slug")) m_slug = slug->GetObject();
    scar = decal;
    if (head && scar) scar->addParent(this);
    // The centre lies halfway, so a distance of 0.4 from centre to head means a length of 0.8.
    if (head && center) m_fLength = 2 * engine::Distance(center->Position(), head->Position());
    Renew();
}

void ArrowObject::Renew() {
    // A delayed AutoDestroy may still be pending from the last impact and would hide the
    // projectile during its next shot.
    CancelCalls();
    wasShot = false;
    GetTransform()->SetLocalScale(engine::kOne);
    // Takes back the offset that ShiftShape left on the model.
    m_objShape->GetTransform()->ResetLocal();
    if (m_rigid) {
        // Ends the physical motion that Bounce started, so the body no longer falls or reacts to
        // forces.
        m_rigid->SetUseGravity(false);
        m_rigid->SetKinematic(true);
    }
    if (m_mcollider) {
        m_mcollider->SetEnabled(false);
        m_mcollider->GetObject()->SetActive(false);
    }
    if (scar) scar->GetObject()->SetActive(false);
}

void ArrowObject::CloseShot() {
    shotOpen = false;
    // Other projectiles stay visible where they ended up, and so do not count as spent.
    if (!vanishes) return;
    // It must not go down with the monster that it stuck in.
    GetTransform()->SetParent(nullptr);
    AutoDestroy();
}

bool ArrowObject::IsSpent() const {
    // Once the shot is closed, a projectile that was never shot is free even while visible; one
    // that was shot is free only when hidden.
    return !shotOpen && (!wasShot || !GetObject()->ActiveSelf());
}

void ArrowObject::playArrowFlight() {
    AnimUtility::SetSpeed(m_aniShape, kSpinClip, kSpinSpeed);
    AnimUtility::SafePlay(m_aniShape, kSpinClip);
}

void ArrowObject::ReadyOnAnimation() {
    AnimUtility::SafeStop(m_aniShape);
    AnimUtility::Reset(m_aniShape);
}

void ArrowObject::PlayImpactClip() {
    if (!m_aniShape) return;
    m_aniShape->Stop(kSpinClip);
    m_aniShape->Play(kHitClip);
}

void ArrowObject::PlayHitAnimation(const ShootData* data) {
    PlayImpactClip();
    // The hit clip has already been started, so it plays even when there is nothing to attach to.
    if (!data || !final_to) return;
    const bool machinegun = data->weaponType == kestrix::data::Machinegun;
    const ShootResult* obstacleHit = machinegun ? data->GetObstacleHitTarget() : nullptr;
    // A machine gun prefers the obstacle it hit and falls back on the final target; other weapons
    // use the final target directly.
    const ShootResult* hit = obstacleHit ? obstacleHit : data->getFinalHitTarget();
    if (!hit) return;

    final_to->attachArrow(GetObject(), hit->hitCollider);
    // Set after attaching, so that the hit point on the obstacle decides the final position.
    if (obstacleHit) GetTransform()->SetPosition(hit->hitRealPos);
    if (!machinegun && scar) scar->showScar(hit->hitRealPos, hit->hitNormal, data->weaponId);
}

void ArrowObject::tryPhysicalCollision(const ShootData& data, EnvMaterials hitted, HitObjectType objType,
                                       bool hitRealTarget, Vec3 endPos) {
    // Puts the head, not the origin, at endPos. With the head at (0, 0, 0.5), no rotation and
    // endPos at z = 10, the origin goes to z = 9.5.
    GetTransform()->SetPosition(endPos - GetTransform()->Rotation() * getHeadDiffPosFromCenter());

    // These bolts are handled first, so neither the surface material nor hitRealTarget matters for
    // them.
    if (UIManager::IsMachineCrossbow(data.weaponId)) {
        if (objType == HitObjectType::Door) {
            Bounce(kNudge);
        } else {
            // Detached so that the bolt does not move or vanish with what it hit while it lingers.
            GetTransform()->SetParent(nullptr);
            ShiftShape(-0.5f);
        }
        CallLater(kBoltLingerSeconds, [this] { AutoDestroy(); });
    } else if (hitRealTarget) {
        // A negative share moves the model away from its tail, deeper into the target.
        ShiftShape(-0.5f);
    } else if (IsHard(hitted) && objType == HitObjectType::Target) {
        // Only hard surfaces throw the projectile back. On a soft one, or on a hard object of
        // another type, it stays where its head was placed.
        Bounce(kNudge);
    } else if (IsHard(hitted) && (objType == HitObjectType::Ground || objType == HitObjectType::Wall)) {
        Bounce(kRicochet);
    }
}

void ArrowObject::ShiftShape(float towardsTail) {
    // With the tail at (0, 0, -0.4), a share of -0.5 puts the model at (0, 0, 0.2) and 0.5 puts it
    // at (0, 0, -0.2). The tail is measured at its present place, so a second shift without Renew
    // would start from the moved model.
    m_objShape->GetTransform()->SetLocalPosition(getHeadTailDiffPosFromCenter() * towardsTail);
}

void ArrowObject::Bounce(float force) {
    ShiftShape(0.5f);
    if (m_mcollider) m_mcollider->SetEnabled(true);
    if (!m_rigid) return;
    m_rigid->SetUseGravity(true);
    // Has to come before AddForce, because a kinematic body does not respond to forces.
    m_rigid->SetKinematic(false);
    m_rigid->AddForce(engine::kForward * force);
}

void ArrowObject::stopArrowEffect(ArrowState state) {
    if (bRef && arrowFx) arrowFx->stopArrowFx(state);
}

void ArrowObject::keepTrans() {
    bPos = GetTransform()->Position();
    bRotation = GetTransform()->Euler();
}

void ArrowObject::restoreTrans() {
    // keepTrans has to run first, since the stored position and angles are applied as they are.
    if (!bRef) return;
    GetTransform()->SetPosition(bPos);
    GetTransform()->SetEuler(bRotation);
}

void ArrowObject::ResetParent() {
    // Only a projectile without a parent, such as one that CloseShot released, is put back and
    // hidden; an attached one is left alone.
    if (GetTransform()->Parent()) return;
    GetTransform()->SetParent(m_parent);
    GetObject()->SetActive(false);
}

void ArrowObject::AutoDestroy() {
    GetObject()->SetActive(false);
}

ShootResult* ArrowObject::getNextHitTarget(int index, ShootData* data) {
    // With 3 results, indexes 0 to 2 give an entry, and -1 or 3 gives null. The pointer leads into
    // listResults, so it is valid only as long as that entry is.
    return data && index >= 0 && index < std::ssize(data->listResults) ? &data->listResults[index] : nullptr;
}

Vec3 ArrowObject::getHeadDiffPosFromCenter() const {
    return m_transHeader ? GetTransform()->InverseTransformPoint(m_transHeader->Position()) : engine::kZero;
}

Vec3 ArrowObject::getHeadTailDiffPosFromCenter() const {
    // A zero offset makes ShiftShape put the model at its local origin, whatever the share.
    if (!m_transHeader || !m_transHeaderTail) return engine::kZero;
    return GetTransform()->InverseTransformPoint(m_transHeaderTail->Position());
}
