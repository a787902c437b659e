/*
 * Moves a monster by polling. Init chooses the path and MonsterActive starts the walk; from then
 * on Update tests for arrival, halts the agent and either lets a skill run or sets the next
 * target. Two flags tell which list of points is being followed, and StopPathfinding clears both,
 * so a stop has to come before the new target is set. When a skill accepts its turn, neither flag
 * is set again until ResumePathfinding is called.
 */
#include "combat/monsters/enemy_controller.h"

#include "combat/battle/base_room_info.h"
#include "combat/battle/battle_room_door_ctrl.h"
#include "combat/battle/battle_room_manager.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_controller.h"
#include "data/records/Monsters.pb.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/targets/target_object.h"

using engine::Log;
using engine::Random;
using engine::Ref;
using engine::Time;
using engine::Vec3;

namespace {

constexpr float kReachDistance = 4;
/// It is stuck when it has come less than this far in that time.
constexpr float kStuckDistance = 0.5f;
constexpr float kStuckSeconds = 3;

const EnemyPathfinding::Points kNoPoints;

int Count(const EnemyPathfinding::Points& points) {
    return static_cast<int>(points.size());
}

// Null for an index outside the list, such as the -1 that attackPointIndex starts with. Callers
// treat null as no target.
Ref<PathPointInfo> PointAt(const EnemyPathfinding::Points& points, int index) {
    return index >= 0 && index < Count(points) ? points[index] : nullptr;
}

Ref<EnemyPathfinding> TakeBoxPath(BaseRoomInfo& room, int pathType) {
    const auto& free = room.GetAllBoxPaths(pathType);
    if (free.empty()) {
        Log::Error("EnemyController InitPathInfo no found path for box:{}", pathType);
        return nullptr;
    }
    const Ref<EnemyPathfinding> path = Random::Pick(free);
    // Taken out of the room's free paths, so that a later box does not pick the same one.
    room.RemoveBoxPath(pathType, path);
    return path;
}

}  // namespace

void EnemyController::Describe(engine::Schema<EnemyController>& schema) {
    schema.Field("navMeshAgent", &EnemyController::navMeshAgent)
        .Field("hpBarPos", &EnemyController::hpBarPos)
        .Field("mPauseTime", &EnemyController::mPauseTime);
}

void EnemyController::OnCreate() {
    // The monster faces its way by mirroring its scale in FaceTowards; an agent that turned the
    // node as well would work against that.
    if (navMeshAgent) navMeshAgent->SetTurns(false);
}

void EnemyController::Init(Ref<TargetObject> targetObject, int round) {
    // Has to be set before ChoosePath, which reads the monster's type and path type from it.
    targetObj = targetObject;
    mLastUpdateTime = Time::Now();
    mLastPos = GetTransform()->Position();
    if (navMeshAgent) navMeshAgent->SetSpeed(targetObj->MoveSpeed);
    mPath = ChoosePath(round);
}

Ref<EnemyPathfinding> EnemyController::ChoosePath(int round) const {
    const Ref<BaseRoomInfo> room = BattleRoomManager::Instance().roomInfo;
    if (!room) {
        Log::Error("enemyController InitPathInfo BaseRoomInfo is null");
        return nullptr;
    }
    if (room->allPaths.empty()) {
        Log::Error("enemyController InitPathInfo paths.Count is 0");
        return nullptr;
    }
    const int pathType = targetObj->monsterPathType;
    // A path type of 0 or below means no path, and is not logged as an error.
    if (pathType <= 0) return nullptr;
    if (targetObj->monsterType() == kestrix::data::Box || targetObj->monsterType() == kestrix::data::Blast) {
        return TakeBoxPath(*room, pathType);
    }

    // Unlike a box's path, this one stays in the room's list, so several monsters can share it.
    const auto paths = room->allPaths.find(pathType);
    if (paths == room->allPaths.end() || paths->second.empty()) {
        Log::Error("EnemyController InitPathInfo pathNum is not exist:{}", pathType);
        return nullptr;
    }
    const Ref<EnemyPathfinding> path = Random::Pick(paths->second);
    path->AddMoveTime(round, targetObj->passDoorTime);
    return path;
}

const EnemyPathfinding::Points& EnemyController::PathPointList() const {
    return mPath ? mPath->GetAllPoints() : kNoPoints;
}

const EnemyPathfinding::Points& EnemyController::AttackPoints() const {
    return mPath ? mPath->GetAttackPoints() : kNoPoints;
}

void EnemyController::MonsterActive() {
    // A call before Init returns without setting isInit, and so does not use up the one call that
    // counts.
    if (isInit || !targetObj) return;
    isInit = true;
    if (mPath && mPath->roomDoor) mPath->roomDoor->OnOpenTheDoor(CurrentWave(*targetObj));
    if (targetObj->SkillCtrl) targetObj->SkillCtrl->UseBeginSkill();
    WalkToWaypoint(true);
    if (!PathPointList().empty()) MonsterEffects::PlaySound(targetObj->ShowSound);
}

void EnemyController::BoxActive() {
    // Without a path there is no point 0, and the box stays where it was placed.
    if (const auto spot = PointAt(PathPointList(), 0)) GetTransform()->SetLocalPosition(spot->postion());
}

void EnemyController::Update() {
    if (!targetObj || targetObj->IsDead || !navMeshAgent) return;
    if (mIsPause) UpdatePause();
    // Reaching the last waypoint here can set isAttackPathfinding, and the attack point is then
    // tested in the same frame.
    if (isPathFinding && !PathPointList().empty()) FollowPath();
    if (isAttackPathfinding) ApproachAttackPoint();
}

void EnemyController::UpdatePause() {
    mPauseDeltaTime += Time::Delta();
    if (mPauseDeltaTime < mPauseTime) return;
    mPauseDeltaTime = 0;
    mIsPause = false;

    // If a skill is running when the pause ends, the agent stays stopped; the walk goes on when
    // ResumePathfinding is called.
    const bool inSkill = targetObj->SkillCtrl && targetObj->SkillCtrl->IsLaunchSkill();
    if (!inSkill) navMeshAgent->SetStopped(false);
    if (mIsInterrup && targetObj->AnimCtrl) targetObj->AnimCtrl->ResumeAction();
}

void EnemyController::FollowPath() {
    // A stuck monster is treated as if it had arrived, so that a blocked waypoint cannot hold it
    // up for good.
    const bool stuck = IsStuck();
    if (!stuck && !HasReached(PointAt(PathPointList(), index))) return;
    // Comes first because it clears the flags that ReachWaypoint may set again; in the other order
    // the new walk would be cancelled at once.
    StopPathfinding();
    ReachWaypoint();
}

void EnemyController::ReachWaypoint() {
    const Ref<SkillController> skills = targetObj->SkillCtrl;
    if (index == Count(PathPointList()) - 1) {
        isAttendPoint = true;
        // The end skill is asked first, and the other skills only if it declines. If one accepts,
        // the walk to the attack points waits for ResumePathfinding, which isAttendPoint then
        // sends there.
        if (!skills || !(skills->UseEndSkill() || skills->UseExceptAttackSkill())) WalkToAttackPoint(true);
        return;
    }
    // The index moves on before a skill is asked, so that ResumePathfinding heads for the next
    // point. On a path of three points, point 0 is passed without a skill, point 1 offers one, and
    // point 2 is the last and is handled above.
    const bool atStart = index++ == 0;
    if (atStart || !skills || !skills->UseExceptAttackSkill()) WalkToWaypoint(true);
}

void EnemyController::ApproachAttackPoint() {
    const Ref<PathPointInfo> point = PointAt(AttackPoints(), attackPointIndex);
    if (!point) return;
    // Called even when the point has been reached, because IsStuck also takes the samples that its
    // next answer depends on.
    const bool stuck = IsStuck();
    const bool reached = HasReached(point);
    if (!reached && !stuck) return;

    StopPathfinding();
    // It holds its place if it arrived and its attack was accepted, or if it has no skills at all.
    // Stuck on the way, it makes for another point without attacking. With a single attack point
    // there is no other to choose, so it stays stopped.
    const bool holds = reached && (!targetObj->SkillCtrl || TryAttack());
    if (!holds && Count(AttackPoints()) > 1) WalkToAttackPoint(true);
}

bool EnemyController::TryAttack() {
    // Without an aim at the player, the last known position is used again.
    playerPos = MonsterHud::PlayerAim(*targetObj).value_or(playerPos);
    return targetObj->SkillCtrl->UseAttackSkill(playerPos);
}

// Compares two samples more than 3 seconds apart, and answers false in between. A monster that has
// moved 0.3 since the last sample is stuck; one that has moved 2 is not. The exchange stores the
// new position while handing back the old one.
bool EnemyController::IsStuck() {
    if (Time::Now() - mLastUpdateTime <= kStuckSeconds) return false;
    mLastUpdateTime = Time::Now();
    const Vec3 position = GetTransform()->Position();
    return Distance(position, std::exchange(mLastPos, position)) < kStuckDistance;
}

bool EnemyController::HasReached(Ref<PathPointInfo> point) const {
    return point && Distance(GetTransform()->Position(), point->postion()) <= kReachDistance;
}

void EnemyController::WalkToWaypoint(bool play) {
    isPathFinding = true;
    SetTrackTarget(PointAt(PathPointList(), index), play);
}

void EnemyController::WalkToAttackPoint(bool play) {
    if (AttackPoints().empty()) return;
    isAttackPathfinding = true;
    // From here on enterAttackState() holds, so ResumePathfinding no longer touches the speed.
    attackPointIndex = RandomNextPoint();
    SetTrackTarget(AttackPoints()[attackPointIndex], play);
}

// Draws until the point differs from the current one. With only one point the draw could never
// differ, hence the test of the count. The list must not be empty, which WalkToAttackPoint checks.
int EnemyController::RandomNextPoint() const {
    const int count = Count(AttackPoints());
    int next = Random::Range(0, count);
    while (next == attackPointIndex && count > 1) next = Random::Range(0, count);
    return next;
}

void EnemyController::SetTrackTarget(Ref<PathPointInfo> point, bool play) {
    if (!point || !navMeshAgent) return;
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(point->postion());
    FaceTowards(point->postion().x);

    const Ref<MonsterAnimController> anim = targetObj->AnimCtrl;
    // The agent is already on its way by now; only the animation, effect and sound depend on
    // `play` and on PlayMove accepting.
    if (!play || !anim || !anim->PlayMove()) return;
    if (!targetObj->MoveEffect.empty()) {
        anim->PlayMoveEffect(targetObj->MoveEffect, SceneUtils::FindChild(GetTransform(), targetObj->MoveEffectAttach));
    }
    anim->PlayAnimSound(targetObj->MoveSound);
}

// The scale is 1 when the monster goes the way it is drawn, and -1 otherwise: drawn facing left
// and going right gives -1, drawn facing right and going right gives 1. With any other FaceTo it
// is never mirrored.
void EnemyController::FaceTowards(float x) {
    const bool drawnFacingLeft = targetObj->FaceTo == kestrix::data::FaceLeft;
    if (!drawnFacingLeft && targetObj->FaceTo != kestrix::data::FaceRight) return;

    const bool goesLeft = x < GetTransform()->Position().x;
    Vec3 scale = GetTransform()->LocalScale();
    scale.x = goesLeft == drawnFacingLeft ? 1.0f : -1.0f;
    GetTransform()->SetLocalScale(scale);
    // Mirrored twice, the bar still reads from left to right.
    if (hpBarPos) hpBarPos->SetLocalScale(scale);
}

void EnemyController::StopPathfinding() {
    isPathFinding = isAttackPathfinding = false;
    if (navMeshAgent) navMeshAgent->SetStopped(true);
    // Tests targetObj because OnDie can bring a monster here that has had no Init.
    if (targetObj && targetObj->AnimCtrl) targetObj->AnimCtrl->StopMove();
}

void EnemyController::ResumePathfinding(bool play, float speed) {
    if (!targetObj || !navMeshAgent) return;
    // On the first walk to an attack point the index is still -1, so the speed is set that once.
    if (!enterAttackState()) navMeshAgent->SetSpeed(speed != 0 ? speed : targetObj->MoveSpeed);
    if (isAttendPoint) {
        WalkToAttackPoint(play);
    } else {
        WalkToWaypoint(play);
    }
}

void EnemyController::PauseMoving(int interrupt) {
    // A hit during the pause finds the agent stopped and returns, so it does not lengthen the
    // pause.
    if (!navMeshAgent || navMeshAgent->IsStopped()) return;
    navMeshAgent->SetStopped(true);
    mIsPause = true;
    // Restarts the stuck test's interval, so that time spent standing before the hit does not
    // count.
    mLastUpdateTime = Time::Now();
    if (interrupt > 0 && targetObj->AnimCtrl) {
        mIsInterrup = true;
        targetObj->AnimCtrl->PauseAction();
    }
}

void EnemyController::ResetMoveSpeed(float speed) {
    if (speed > 0 && IsMoving()) navMeshAgent->SetSpeed(speed);
}

bool EnemyController::IsMoving() const {
    // While a path is still being computed the velocity may be zero, so a pending path counts as
    // moving too.
    return navMeshAgent && navMeshAgent->Enabled() &&
           (navMeshAgent->PathPending() || navMeshAgent->Velocity() != engine::kZero);
}
