/*
 * Holds the shared steps that a derived class puts together when its monster is hit or dies. A hit
 * can use Stagger and ShowWound; a death can use StopLiving, DestroyChildShield and the two
 * effects. The steps work on targetObj and its controllers, which may be absent.
 */
#include "combat/monsters/monster_reaction.h"

#include "combat/battle/battle_room_manager.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "combat/monsters/skill_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

void MonsterReaction::Describe(engine::Schema<MonsterReaction>& schema) {
    schema.Field("splashSounds", &MonsterReaction::splashSounds).Field("deathFx", &MonsterReaction::deathFx);
}

void MonsterReaction::Stagger(int interruptAnim) {
    if (targetObj->EnemyCtrl) targetObj->EnemyCtrl->PauseMoving(interruptAnim);
    if (targetObj->SkillCtrl) targetObj->SkillCtrl->PauseSkill();
}

void MonsterReaction::ShowWound(const ShootResult& sr, const ShootData& data, int life) {
    // The life bar and the number appear together or not at all. A target without a skill
    // controller shows neither, even if it is a fighter.
    if (!targetObj->IsFighter() || !targetObj->SkillCtrl || targetObj->SkillCtrl->IsInvincible()) return;
    MonsterHud::ShowLife(*targetObj, life);
    MonsterHud::ShowDamage(*targetObj, sr, data);
}

void MonsterReaction::StopLiving() {
    MonsterHud::ShowDeath(*targetObj);
    if (targetObj->EnemyCtrl) targetObj->EnemyCtrl->OnDie();
    if (targetObj->SkillCtrl) targetObj->SkillCtrl->DestroyAll();
}

void MonsterReaction::PlayGoldFx() {
    if (!BattleRoomManager::Instance().IsUnlimitedFirepower()) return;
    nudra::Utils::PlayEffectWithName("Prefabs/Effect/GoldExplodEffect", GetTransform()->Position());
}

void MonsterReaction::DestroyChildShield() {
    // Not the shot's wave: while it flew, a new one may have taken the shield over.
    const int round = CurrentWave(*targetObj);
    for (const auto& target : targetObj->GetTargetMgr()->GetRoundTargets(round)) {
        // The wave's list holds other monsters' targets too, so only living ones whose father is
        // this monster go on.
        if (target->IsDead || target->FatherObj != targetObj) continue;
        const auto bullet = target->GetSkillBulletController();
        // Its other bullets are spared. Passing the full remaining life as the damage leaves the
        // shield nothing to survive on.
        if (bullet && bullet->IsDefenceBullet()) target->Killed(0, round, target->Life());
    }
}

void MonsterReaction::PlayDeathEffect(float delayTime) {
    CallLater(delayTime, [this] {
        // The effect is looked at when the delay is over, not when the call is made.
        if (!deathFx) return;
        // Set free, it plays to its end although the model is hidden meanwhile.
        deathFx->GetTransform()->SetParent(nullptr);
        deathFx->SetActive(true);
        // Cut off from the model, the effect would not go away with it; PlayOut also arranges its
        // destruction.
        MonsterEffects::PlayOut(deathFx);
    });
}
