/*
 * Connects a target with the combat components on its animation player, behind the MonsterParts
 * interface. Bind looks them up and stores them on the monster, and the methods that read
 * SkillCtrl or EnemyCtrl rely on that. A monster may lack components, in which case these methods
 * give a neutral answer or do nothing.
 */
#include "combat/monsters/monster_body.h"

#include "combat/hud/lifebar_manager.h"
#include "combat/monsters/be_attack_controller.h"
#include "combat/monsters/buff_manager.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/fence_obstacle_contrl.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "combat/monsters/skill_controller.h"
#include "engine/scene/object.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/monster_parts.h"
#include "gameplay/targets/target_object.h"

namespace {

class Body final : public MonsterParts {
public:
    // Needs aniPlayer to be set. The four components are stored before the first Init runs, so
    // that an Init can already reach the others through the monster.
    void Bind(TargetObject& monster, int round) const override {
        monster.SkillCtrl = monster.aniPlayer->GetComponent<SkillController>();
        monster.BuffMgr = monster.aniPlayer->GetComponent<BuffManager>();
        monster.AnimCtrl = monster.aniPlayer->GetComponent<MonsterAnimController>();
        monster.EnemyCtrl = monster.aniPlayer->GetComponent<EnemyController>();

        if (monster.SkillCtrl) monster.SkillCtrl->Init(&monster);
        if (monster.BuffMgr) monster.BuffMgr->Init(&monster);
        // Until this is set, the animation controller treats its monster as not living and drops
        // clip events.
        if (monster.AnimCtrl) monster.AnimCtrl->Monster = &monster;
        if (monster.EnemyCtrl) monster.EnemyCtrl->Init(&monster, round);
    }

    std::optional<engine::Vec3> PathStart(const TargetObject& monster) const override {
        // The empty list is ruled out first, because front() on it would be undefined. The path's
        // first point is the start.
        if (!monster.EnemyCtrl || monster.EnemyCtrl->PathPointList().empty()) return std::nullopt;
        return monster.EnemyCtrl->PathPointList().front()->postion();
    }

    void Start(TargetObject& monster, bool box) const override {
        if (!monster.EnemyCtrl) return;
        if (box) {
            monster.EnemyCtrl->BoxActive();
        } else {
            monster.EnemyCtrl->MonsterActive();
        }
    }

    bool Invincible(const TargetObject& monster) const override {
        // A monster without skills is never invincible by this answer.
        return monster.SkillCtrl && monster.SkillCtrl->IsInvincible();
    }

    void ResetMoveSpeed(TargetObject& monster) const override {
        if (monster.EnemyCtrl) monster.EnemyCtrl->ResetMoveSpeed(monster.MoveSpeed);
    }

    engine::Ref<BeAttackController> BeAttack(const TargetObject& monster) const override {
        // This asks the animation player itself for the more special type, unlike Bind, which
        // searches its object for further components.
        return monster.aniPlayer.As<BeAttackController>();
    }

    engine::Ref<SkillBulletController> SkillBullet(const TargetObject& monster) const override {
        return monster.aniPlayer.As<SkillBulletController>();
    }

    engine::Ref<FenceObstacleContrl> Fence(const engine::Object& scenery) const override {
        return scenery.GetComponent<FenceObstacleContrl>();
    }

    engine::Ref<HpManager> CreateLifebar(LifebarManager& bars, TargetObject& monster) const override {
        return bars.CreatLifebar(&monster);
    }

    engine::Ref<BlastingPromptCtrl> CreateBlastTip(LifebarManager& bars, TargetObject& lock) const override {
        return bars.CreatBlastTip(&lock);
    }
};

}  // namespace

const MonsterParts& MonsterBody() {
    // The object has no state of its own, so one constant instance, built on the first call,
    // serves every monster.
    static const Body body;
    return body;
}
