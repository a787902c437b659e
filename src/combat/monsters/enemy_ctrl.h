#pragma once

#include <functional>
#include <vector>

#include "combat/monsters/fsm_manager.h"
#include "gameplay/targets/animation_player.h"

namespace engine {
class NavAgent;
class ParticleSystem;
}  // namespace engine

/// A soldier on a state machine, for a scene that steers it itself; the monsters of the stages use `EnemyController`.
/// Left alone it stands until it is killed. Its animator takes the number "StateIndex" and the trigger "Attack".
class EnemyCtrl : public AnimationPlayer {
public:
    enum class EnemyStateAni { Move, Attack, SpecialAction, Die, InterimState, MaX };
    enum class ActionState { None, ActionJump, ActionCrouch, Max };
    enum class HitPos { None, HitHead, HitBody };
    enum class AttackState { StandAttackFront, StandAttackSideLeft, StandAttackSideRight };

    static void Describe(engine::Schema<EnemyCtrl>& schema);

    /// Hit on its way with the player in sight, it stops and attacks.
    float hit(ShootResult& sr, ShootData& data, int life) override;
    /// The score 1 is its body and 2 its head.
    float death(ShootResult& sr, ShootData& data) override;
    /// Lets go of its weapon and its shield.
    void OnDie();

    void SetTrackTarget(engine::Vec3 endPos);
    /// Walks on. From the point with the index 2 on it may attack.
    void SetNextPathPoint();
    void StopImmediate();

    /// Attacks when it may, and the player is ahead and in sight.
    void AttackDetection();
    void EnterAttack();
    AttackState GetAttack() const;
    void PlayAttackFx();
    /// True when nothing but monsters and the colliders for misses lies that way.
    bool CheckObstacle(engine::Vec3 direction, float distance) const;

    /// One step of a slow turn towards the player, while `lookAtPoint` is set.
    void LookAtPoint();
    /// Turns the node on the level until its z axis, or else its x axis, points at the target.
    static engine::Routine RotateToward(engine::Vec3 target, engine::Ref<engine::Transform> mTrans, bool isTowardZ,
                                        std::function<void()> callBack);

    // For a scene's own driver; this monster has nothing to do at these moments.
    void InitData() {}
    void OnInit() {}
    void OnPathFinding() {}
    void GetAniClipByName() {}
    int GetDamageValue(const ShootResult& /*sr*/, int /*m_life*/) const { return 1; }

    void OnCreate() override;
    void Update() override;

    /// Strikes in one attack.
    int repeatCount = 0;
    float attackInterval = 0;

    FSMManager fsmManager;
    engine::Vec3 playerPos;
    HitPos dieState = HitPos::None;
    ActionState actionState = ActionState::None;
    bool lookAtPoint = false;

private:
    void InitFSM();
    void Enter(EnemyStateAni state) { fsmManager.ChangeState(static_cast<int>(state)); }
    engine::Vec3 ToPlayer() const;
    void AttackIfInSight();
    static void FreeFall(engine::Ref<engine::Transform> trans);

    engine::Ref<engine::Animator> mAnimator;
    /// The first child of each is what the hand holds.
    engine::Ref<engine::Transform> weaponTrans, defenseTrans;
    /// Degrees to either side.
    float angleOfView = 10;

    engine::Ref<engine::NavAgent> navAgent;
    int index = -1;
    bool isFindingPath = false;
    bool attackEnable = false;
    bool isDie = false;
    std::vector<engine::Ref<engine::ParticleSystem>> muzzleEffects;
};
