/*
 * Gives a soldier its moves, sight tests and death, and leaves the animation to the states in
 * fsmManager. A driver sets playerPos and calls SetNextPathPoint to walk; AttackDetection or a hit
 * can then end the walk and enter the attack. isFindingPath links these: it is set only by walking
 * on and cleared by an attack or death, so one walk leads to at most one attack from here. The
 * states read repeatCount, actionState and dieState back from this object, so those must be set
 * before the state is entered.
 */
#include "combat/monsters/enemy_ctrl.h"

#include <algorithm>

#include "combat/monsters/enemy_states.h"
#include "combat/monsters/monster_anim_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"

using engine::Quat;
using engine::Ref;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float kCorpseSeconds = 5;
/// Within this many degrees the player is in front of it, and within the next a turn is over.
constexpr float kFrontDegrees = 30;
constexpr float kAlignedDegrees = 0.1f;
/// The share of the way that `LookAtPoint` turns in a call, and `RotateToward` in a second.
constexpr float kLookShare = 0.01f;
constexpr float kTurnRate = 2;

Vec3 LevelOffset(Vec3 from, Vec3 to) {
    return {to.x - from.x, 0, to.z - from.z};
}

}  // namespace

void EnemyCtrl::Describe(engine::Schema<EnemyCtrl>& schema) {
    schema.Field("mAnimator", &EnemyCtrl::mAnimator)
        .Field("attackInterval", &EnemyCtrl::attackInterval)
        .Field("repeatCount", &EnemyCtrl::repeatCount)
        .Field("weaponTrans", &EnemyCtrl::weaponTrans)
        .Field("defenseTrans", &EnemyCtrl::defenseTrans)
        .Field("angleOfView", &EnemyCtrl::angleOfView);
}

void EnemyCtrl::OnCreate() {
    navAgent = GetComponent<engine::NavAgent>();
    InitFSM();
}

void EnemyCtrl::InitFSM() {
    // The states are added in the order of EnemyStateAni: Enter passes a state's number, while
    // AddState is given none. A new state needs the same place in both.
    fsmManager.OnInit(static_cast<int>(EnemyStateAni::MaX));
    fsmManager.AddState(std::make_unique<EnemyMove>(mAnimator, *this));
    fsmManager.AddState(std::make_unique<EnemyAttack>(mAnimator, *this));
    fsmManager.AddState(std::make_unique<EnemyAction>(mAnimator, *this));
    fsmManager.AddState(std::make_unique<EnemyDie>(mAnimator, *this));
    fsmManager.AddState(std::make_unique<EnemyInterimState>(mAnimator, *this));
}

void EnemyCtrl::Update() {
    // After death the state machine gets no more steps, so the Die state acts only on entry.
    if (!isDie) fsmManager.OnStay();
}

float EnemyCtrl::hit(ShootResult&, ShootData&, int life) {
    // The attack needs a walk under way but not attackEnable, so a hit can provoke it earlier than
    // AttackDetection would.
    if (life > 0 && isFindingPath) AttackIfInSight();
    return 0;
}

float EnemyCtrl::death(ShootResult& sr, ShootData&) {
    isFindingPath = false;
    StopImmediate();
    // Set before Enter, because EnemyDie picks its fall from dieState on entry.
    if (sr.hitScore == 1) dieState = HitPos::HitBody;
    if (sr.hitScore == 2) dieState = HitPos::HitHead;
    // A score of 0 is logged and plays no fall, yet the monster still drops what it holds and
    // counts as dead.
    if (sr.hitScore == 0) {
        engine::Log::Error("shoot data error+Score:{}", sr.hitScore);
    } else {
        Enter(EnemyStateAni::Die);
    }
    OnDie();
    isDie = true;
    return kCorpseSeconds;
}

void EnemyCtrl::OnDie() {
    FreeFall(weaponTrans);
    FreeFall(defenseTrans);
}

void EnemyCtrl::FreeFall(Ref<Transform> trans) {
    const Ref<Transform> held = trans ? trans->Child(0) : nullptr;
    if (!held) return;
    // The held object becomes a physical one: its collider works, forces move it, and without a
    // parent it no longer follows the hand.
    if (const auto collider = held->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    if (const auto body = held->GetComponent<engine::RigidBody>()) body->SetKinematic(false);
    held->SetParent(nullptr);
}

void EnemyCtrl::SetTrackTarget(Vec3 endPos) {
    if (navAgent) navAgent->SetDestination(endPos);
}

void EnemyCtrl::SetNextPathPoint() {
    actionState = ActionState::None;
    Enter(EnemyStateAni::Move);
    // The index starts at -1 and is compared before it is raised: the first two calls compare -1
    // and 0, and the third compares 1, allows attacks and leaves 2.
    if (index++ == 1) attackEnable = true;
    isFindingPath = true;
    if (navAgent) navAgent->SetStopped(false);
}

void EnemyCtrl::StopImmediate() {
    // The agent's own position becomes its destination, so that no old target is left when it is
    // released again.
    SetTrackTarget(GetTransform()->Position());
    if (navAgent) navAgent->SetStopped(true);
    if (targetObj && targetObj->AnimCtrl) targetObj->AnimCtrl->StopMove();
}

Vec3 EnemyCtrl::ToPlayer() const {
    return LevelOffset(GetTransform()->Position(), playerPos);
}

void EnemyCtrl::AttackDetection() {
    if (isFindingPath && attackEnable && Angle(GetTransform()->Forward(), ToPlayer()) <= angleOfView) AttackIfInSight();
}

void EnemyCtrl::AttackIfInSight() {
    // CheckObstacle answers true when the way is clear, so a false means that something blocks the
    // view.
    if (!CheckObstacle(ToPlayer(), ToPlayer().Length())) return;
    isFindingPath = false;
    StopImmediate();
    EnterAttack();
}

void EnemyCtrl::EnterAttack() {
    Enter(EnemyStateAni::Attack);
}

// The ray starts at the monster's own position, and hits tagged as monsters or misses are let
// through. No hit at all also gives true.
bool EnemyCtrl::CheckObstacle(Vec3 direction, float distance) const {
    const auto hits = engine::Physics::RaycastAll({GetTransform()->Position(), direction}, distance);
    return std::ranges::all_of(
        hits, [](const auto& hit) { return hit.collider->Tag() == "Monster" || hit.collider->Tag() == "miss"; });
}

EnemyCtrl::AttackState EnemyCtrl::GetAttack() const {
    if (Angle(GetTransform()->Forward(), ToPlayer()) <= kFrontDegrees) return AttackState::StandAttackFront;
    // The sign of the dot product with the right axis gives the side. A player 20 degrees off
    // counts as in front; one 90 degrees to the right gives StandAttackSideRight.
    const bool onRight = Dot(GetTransform()->Right(), playerPos - GetTransform()->Position()) >= 0;
    return onRight ? AttackState::StandAttackSideRight : AttackState::StandAttackSideLeft;
}

void EnemyCtrl::PlayAttackFx() {
    if (!weaponTrans) return;
    // Looked up at the first shot and kept; an effect that has gone since is skipped below.
    if (muzzleEffects.empty()) muzzleEffects = weaponTrans->GetComponentsInChildren<engine::ParticleSystem>();
    for (const auto& effect : muzzleEffects) {
        if (effect) effect->Play();
    }
}

void EnemyCtrl::LookAtPoint() {
    if (!lookAtPoint) return;
    const Ref<Transform> body = GetTransform();
    // Each call covers a hundredth of the angle left: 10 degrees become 9.9, and it takes about
    // 460 calls to come below 0.1 and clear the flag.
    body->SetLocalRotation(Slerp(body->LocalRotation(), Quat::LookRotation(ToPlayer()), kLookShare));
    lookAtPoint = Angle(ToPlayer(), body->Forward()) >= kAlignedDegrees;
}

engine::Routine EnemyCtrl::RotateToward(Vec3 target, Ref<Transform> mTrans, bool isTowardZ,
                                        std::function<void()> callBack) {
    const Vec3 axis = isTowardZ ? engine::kForward : engine::kRight;
    // Ends without the callback if the node goes away during the turn.
    while (mTrans) {
        // Worked out again at each step, because the node may move while it turns.
        const Vec3 toDirection = LevelOffset(mTrans->Position(), target);
        // At 60 frames a second each step covers about a thirtieth of the angle left, so the turn
        // slows towards its end.
        mTrans->SetRotation(
            Slerp(mTrans->Rotation(), Quat::FromTo(axis, toDirection), kTurnRate * engine::Time::Delta()));
        if (Angle(toDirection, mTrans->Rotation() * axis) <= kAlignedDegrees) {
            if (callBack) callBack();
            co_return;
        }
        co_await engine::NextStep();
    }
}
