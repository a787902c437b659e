/*
 * Takes the camera over once a shot has landed and runs it to the end of that shot. OnCollision
 * sends a hit to OnHit and a miss to coUpdateMiss; either way a routine works step by step toward
 * the impact, and both routines finish in CloseShot, which calls CameraTrackFinished. They read
 * the path fields that tracking filled in, and steer the camera step by step only while
 * m_trackMethod is FollowHalf. For the other methods they just time the view, after a possible cut
 * by CloseUpShot.
 */
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/magic_num.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shot_events.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "services/contrast_test.h"

using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::Vec3;
using kestrix::ContrastTest;
using kestrix::data::WeaponType;

namespace {

/// How far before the end of the path the camera comes to rest.
constexpr float kStandOff = 10;
constexpr Vec3 kHitCloseUp{-1, 0, -12};
constexpr Vec3 kMissCloseUp{-1, 0, -22};
constexpr float kHitPauseSeconds = 0.2f;
constexpr float kMissEaseSeconds = 0.7f;
/// A miss into the ground no deeper than this is watched where the tracked path ends.
constexpr float kNearGroundDepth = 250;

bool IsBrisk(const ShootData& data) {
    return ContrastTest::fastShooting() || data.weaponType == WeaponType::Shotgun;
}

bool PassesThrough(const ShootData& data) {
    return data.getHited() && data.containPenetrative;
}

// The machine gun's 0.01 s is over after about one step, since the loop that uses this tests the
// time only after its body. A brisk shot, or one that goes through, gets 0.5 s and the rest 1 s.
float HitPhaseSeconds(const ShootData& data) {
    if (data.weaponType == WeaponType::Machinegun) return 0.01f;
    return IsBrisk(data) || PassesThrough(data) ? 0.5f : 1;
}

bool IsSoft(EnvMaterials material) {
    using enum EnvMaterials;
    return material == wood || material == sand || material == cloth || material == brick;
}

float SecondsSince(double start) {
    return static_cast<float>(Time::PreciseNow() - start);
}

/// Raises "HitCount" on the target's animator, and on those above and below its centre.
void CountHit(const TargetObject& target) {
    const auto raise = [](Ref<engine::Animator> animator) {
        animator->SetInt("HitCount", animator->GetInt("HitCount") + 1);
    };
    const auto raiseOther = [&](Ref<engine::Animator> animator) {
        if (animator && animator != target.animator) raise(animator);
    };

    if (target.animator) raise(target.animator);
    if (!target.transCenter) return;
    for (auto node = target.transCenter; node; node = node->Parent()) {
        raiseOther(node->GetComponent<engine::Animator>());
    }
    for (const auto& animator : target.transCenter->GetComponentsInChildren<engine::Animator>()) raiseOther(animator);
}

}  // namespace

void LocalMoveCamera::OnCollision(Ref<TargetObject> target, Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data,
                                  const TargetManager& targetMgr) {
    // Focus makes SlideBeside and coMoveUpdate end at their next step, so that they do not go on
    // steering against the closing routine.
    curStatus = status::Focus;
    if (target) {
        OnHit(*target, arrow, data, targetMgr);
        return;
    }
    StartRoutine(coUpdateMiss(arrow, data, targetMgr.Max_Tractor_Z()));
    if (data->weaponType != WeaponType::Machinegun) Messenger::Broadcast(Events::kShootMiss, targetMgr.Max_Tractor_Z());
}

void LocalMoveCamera::OnHit(TargetObject& target, Ref<ArrowObject> arrow, const std::shared_ptr<ShootData>& data,
                            const TargetManager& targetMgr) {
    const bool stops = target.IsStopArrowMoving();
    float maxZ = targetMgr.Min_Target_Z;
    if (stops) {
        // Where the arrow is stopped, the camera's limit lies kStandOff before the last hit: a hit
        // at z 80 gives 70. Without a recorded hit the general tracker limit stands in.
        const ShootResult* last = data->getFinalHitTarget();
        maxZ = last ? last->hitRealPos.z - kStandOff : targetMgr.Max_Tractor_Z();
    }

    // SweepAfter does not look at curStatus, so the routine itself has to be stopped before the
    // next one starts.
    CorTrack.Stop();
    StartRoutine(coUpdateCollisionMoveTarget(arrow, data, maxZ));
    if (arrow) {
        if (stops && !UIManager::IsMachineCrossbow(data->weaponId) && !UIManager::IsSniperRifle(data->weaponId)) {
            arrow->PlayHitAnimation(data.get());
            Sparkle(target, arrow, *data);
        }
        arrow->stopArrowEffect(ArrowState::fly);
    }

    // Machine guns send no kShootDone and raise no HitCount, just as OnCollision holds back
    // kShootMiss for them.
    if (data->weaponType == WeaponType::Machinegun) return;
    Messenger::Broadcast(Events::kShootDone, maxZ, stops);
    CountHit(target);
}

void LocalMoveCamera::Sparkle(TargetObject& target, Ref<ArrowObject> arrow, const ShootData& data) {
    const ShootResult* hit = data.getFinalHitTarget();
    if (!hit) return;
    // A ring index goes to the target itself. An index of -1 belongs to a target with a
    // controller, where the struck collider may carry its own child named Spark.
    if (hit->hitScoreIndex >= 0) {
        target.sparkleOnCollision(arrow, hit->hitScoreIndex);
    } else if (target.targetCtrl && hit->hitCollider) {
        const auto spark = hit->hitCollider->GetTransform()->Find("Spark");
        if (spark) StartRoutine(TargetObject::spark(spark));
    }
}

Routine LocalMoveCamera::coUpdateCollisionMoveTarget(Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data,
                                                     float maxZ) {
    if (!ShowsEachHit(data->weaponId)) playMaterialSE(data, arrow, data->targetMat);
    const bool hurried = IsBrisk(*data) || data->weaponType == WeaponType::Machinegun;
    if (hurried) {
        co_await engine::EndOfFrame();
    } else {
        co_await engine::Seconds(kHitPauseSeconds);
    }

    const double start = Time::PreciseNow();
    const Vec3 from = GetTransform()->Position();
    const float easeSeconds = IsBrisk(*data) ? 0.5f : 1.5f;
    if (_followActive) CloseUpShot(kHitCloseUp, *data);

    // The ease is fed the product of two clocks, so the camera gathers speed before it slows.
    float earlierSteps = 0;
    do {
        co_await engine::NextStep();
        // A shot that goes through leaves the camera where it is. `continue` in a do-while still
        // tests the time, so the loop just waits out its phase, even if the arrow has gone.
        if (PassesThrough(*data)) continue;
        if (!arrow || !arrow->m_transHeader || !arrow->m_transHeader->Node().ActiveInHierarchy()) break;
        if (m_trackMethod != TrackMethod::FollowHalf) continue;

        // earlierSteps is 0 on the first step, so the share starts at 0. After 0.5 s the product
        // is about 0.25 and after 1 s about 1, still short of the 1.5 s ease.
        const float share = Ease::CubicOut(1, SecondsSince(start) * earlierSteps, easeSeconds, 0);
        earlierSteps += Time::Delta();
        // With the target at z 100, a straight path and an arrow 2 long, the goal is z 88.
        const Vec3 goal = m_targetPos - m_direction * arrow->CurrArrowLength() - engine::kForward * kStandOff;
        const Vec3 point = AboveGround(engine::Lerp(from, goal, share));
        Approach(point, hurried ? point.z : maxZ);
    } while (SecondsSince(start) < HitPhaseSeconds(*data));
    CloseShot(arrow);
}

Routine LocalMoveCamera::coUpdateMiss(Ref<ArrowObject> arrow, std::shared_ptr<ShootData> data, float maxZ) {
    const double start = Time::PreciseNow();
    const Vec3 from = GetTransform()->Position();
    const bool nearGround = data->targetType == HitObjectType::Ground && m_windPos.z <= kNearGroundDepth;
    const Vec3 aim = nearGround ? m_targetPos : m_windPos;
    const Vec3 goal = aim - m_direction * kStandOff;

    playMaterialSE(data, arrow, data->targetMat);
    if (data->weaponType == WeaponType::Riflt && !ContrastTest::fastShooting()) CloseUpShot(kMissCloseUp, *data);

    do {
        co_await engine::NextStep();
        if (m_trackMethod != TrackMethod::FollowHalf) continue;
        // The ease lasts 0.7 s but the loop only about 0.6 s. By then the share is about 0.997, so
        // the camera has all but reached its goal.
        const float share = Ease::CubicOut(1, SecondsSince(start), kMissEaseSeconds, 0);
        GetTransform()->LookAt(engine::Lerp(m_lastLookAtPos, aim, share));
        Approach(AboveGround(engine::Lerp(from, goal, share)), maxZ);
    } while (SecondsSince(start) < MagicNum::TRACK_CAMERA_MISS_TARGET_DURATION);

    if (arrow) SettleMissed(arrow, *data);
    CloseShot(arrow);
}

// Where the arrow stays depends on what it met: ground or wall keeps it on the field, and a soft
// target carries it along. A hard target leaves its parent as it was, and anything else puts the
// arrow back.
void LocalMoveCamera::SettleMissed(Ref<ArrowObject> arrow, const ShootData& data) {
    if (data.targetType == HitObjectType::Ground || data.targetType == HitObjectType::Wall) {
        attachToField(arrow);
    } else if (data.targetType != HitObjectType::Target) {
        arrow->restoreTrans();
        arrow->ResetParent();
    } else if (IsSoft(data.targetMat) && arrow->bRef && data.collider) {
        arrow->GetTransform()->SetParent(data.collider->GetTransform());
    }
    arrow->stopArrowEffect(ArrowState::fly);
}

void LocalMoveCamera::attachToField(Ref<ArrowObject> ao) {
    const Ref<engine::Object> field = StaticObjectManager::goField;
    if (field && ao && ao->bRef) ao->GetTransform()->SetParent(field->GetTransform()->Find("ground"));
}

void LocalMoveCamera::CloseShot(Ref<ArrowObject> arrow) {
    if (arrow) arrow->CloseShot();
    if (CameraTrackFinished) CameraTrackFinished();
}
