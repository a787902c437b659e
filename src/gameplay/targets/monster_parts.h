#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class BeAttackController;
class BlastingPromptCtrl;
class FenceObstacleContrl;
class HpManager;
class LifebarManager;
class SkillBulletController;
class TargetObject;

namespace engine {
class Object;
}

/// What a target that is a monster asks of the monster's own components and of the bars over it, which only combat
/// has. Combat sets it up with its components; until then no target binds a monster's parts.
class MonsterParts {
public:
    virtual ~MonsterParts() = default;

    /// Null until combat has set it up.
    static const MonsterParts* Get();
    static void Set(const MonsterParts* parts);

    /// Finds the monster's components on its animation player and hands them the target.
    virtual void Bind(TargetObject& monster, int round) const = 0;
    /// The first point of the monster's path; none without one.
    virtual std::optional<engine::Vec3> PathStart(const TargetObject& monster) const = 0;
    /// Sets the monster going, as a box or as a fighter.
    virtual void Start(TargetObject& monster, bool box) const = 0;
    virtual bool Invincible(const TargetObject& monster) const = 0;
    /// After the target's `MoveSpeed` has changed.
    virtual void ResetMoveSpeed(TargetObject& monster) const = 0;
    virtual engine::Ref<BeAttackController> BeAttack(const TargetObject& monster) const = 0;
    virtual engine::Ref<SkillBulletController> SkillBullet(const TargetObject& monster) const = 0;
    /// The fence of a room's scenery, if it is one.
    virtual engine::Ref<FenceObstacleContrl> Fence(const engine::Object& scenery) const = 0;
    virtual engine::Ref<HpManager> CreateLifebar(LifebarManager& bars, TargetObject& monster) const = 0;
    virtual engine::Ref<BlastingPromptCtrl> CreateBlastTip(LifebarManager& bars, TargetObject& lock) const = 0;
};
