#pragma once

#include "combat/battle/enemy_pathfinding.h"
#include "engine/scene/component.h"

class TargetObject;

namespace engine {
class NavAgent;
}

/// Walks a monster along one of the room's paths, and then from attack point to attack point. At each stop it offers
/// the monster's skills a turn; a skill that takes it sends the monster on with `ResumePathfinding`.
class EnemyController : public engine::Component {
public:
    static void Describe(engine::Schema<EnemyController>& schema);

    /// Picks a path in the current room. A monster that gets none never walks.
    void Init(engine::Ref<TargetObject> targetObject, int round);
    /// Empty without a path.
    const EnemyPathfinding::Points& PathPointList() const;

    /// Its wave starts. Only the first call counts.
    void MonsterActive();
    /// Puts a box or a keg on its spot.
    void BoxActive();

    void StopPathfinding();
    /// On to the next point; with `play`, in the walk animation. A `speed` of 0 is the monster's own. Between attack
    /// points the speed is left as it is.
    void ResumePathfinding(bool play, float speed);
    /// A hit stops a walking monster for a moment; with `interrupt` above 0 its animation too.
    void PauseMoving(int interrupt);
    /// Reaches only a monster that is under way.
    void ResetMoveSpeed(float speed);
    bool IsMoving() const;
    void OnDie() { StopPathfinding(); }

    void OnCreate() override;
    void Update() override;

    /// The anchor of the life bar.
    engine::Ref<engine::Transform> hpBarPos;

private:
    engine::Ref<EnemyPathfinding> ChoosePath(int round) const;
    const EnemyPathfinding::Points& AttackPoints() const;

    /// It has left the waypoints for the attack points.
    bool enterAttackState() const { return attackPointIndex >= 0; }
    void UpdatePause();
    void FollowPath();
    void ReachWaypoint();
    void ApproachAttackPoint();
    bool TryAttack();

    bool IsStuck();
    bool HasReached(engine::Ref<PathPointInfo> point) const;
    void WalkToWaypoint(bool play);
    void WalkToAttackPoint(bool play);
    int RandomNextPoint() const;
    void SetTrackTarget(engine::Ref<PathPointInfo> point, bool play);
    void FaceTowards(float x);

    engine::Ref<engine::NavAgent> navMeshAgent;
    /// Seconds that a hit stops it.
    float mPauseTime = 0.5f;

    engine::Ref<TargetObject> targetObj;
    engine::Ref<EnemyPathfinding> mPath;
    bool isInit = false;

    /// Walking to the waypoint `index`.
    bool isPathFinding = false;
    int index = 0;
    /// It has reached the last waypoint.
    bool isAttendPoint = false;
    /// Walking to the attack point `attackPointIndex`.
    bool isAttackPathfinding = false;
    /// Below 0 until it has left the waypoints.
    int attackPointIndex = -1;
    engine::Vec3 playerPos;

    /// The last sample of the stuck test.
    float mLastUpdateTime = 0;
    engine::Vec3 mLastPos;

    bool mIsPause = false;
    float mPauseDeltaTime = 0;
    /// A hit has frozen its animation at some time.
    bool mIsInterrup = false;
};
