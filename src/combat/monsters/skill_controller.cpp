/*
 * Keeps a queue of launched skills and one timer that steps them. The Use methods draw a row,
 * LaunchSkill makes a SkillObj of it and Enqueue makes that the current skill. Once mUpdateCheck
 * is set, Update counts mCoolTimeDelta down and then starts the action of a queued skill or, with
 * the queue empty, ends the current one. EndAction may queue a follower, which closes the loop.
 * Init has to come before a begin, end or except-attack skill is used, as it sets the monster and
 * fills the lists they draw from.
 */
#include "combat/monsters/skill_controller.h"

#include <algorithm>

#include "combat/battle/battle_room_manager.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "combat/monsters/skill_obj.h"
#include "data/data_service.h"
#include "data/records/Skills.pb.h"
#include "data/records/Stages.pb.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "gameplay/shooting/delay_disable.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Time;
namespace data = kestrix::data;

namespace {

/// Nothing undoes it but a later skill's.
void ApplyHeroType(TargetObject& monster, data::MonsterHeroType type) {
    // Invincible falls to the default because nothing is set on the monster for it: IsInvincible
    // reads it from the current skill, so it ends with that skill.
    switch (type) {
        case data::CloseCollider:
        case data::OpenCollider:
            if (monster.targetCtrl) monster.targetCtrl->ActiveCollider(type == data::OpenCollider);
            return;
        case data::IncreaseDodge: return monster.IncreaseDodge();
        case data::DecreaseDodge: return monster.ResetDodge();
        default: return;
    }
}

// IsDefenceBullet is true only with BulletObj set, which makes the access after it valid.
void RestoreShields(const TargetManager::Targets& wave) {
    for (const Ref<TargetObject>& target : wave) {
        const auto bullet = target->GetSkillBulletController();
        if (bullet && bullet->IsDefenceBullet()) target->SetLife(bullet->BulletObj->GetMaxDefence());
    }
}

}  // namespace

void SkillController::Describe(engine::Schema<SkillController>& schema) {
    schema.Field("mPauseTime", &SkillController::mPauseTime);
}

void SkillController::OnCreate() {
    Messenger::AddListener(Events::kZombieReadyToAttack, this, &SkillController::OnZombieWalkToAttack);
}

void SkillController::Init(Ref<TargetObject> obj) {
    mMonster = obj;
    ParseSkill();
}

// A row marked EveryUse goes into all four lists, and an id without a row is dropped. An id that
// the monster lists twice is drawn twice as often. The lists hold pointers to the data service's
// rows, not copies, so those rows must outlive them.
void SkillController::ParseSkill() {
    const std::pair<data::UseType, Skills*> lists[] = {{data::AttackUse, &mAttackSkillList},
                                                       {data::BeginUse, &mBeginSkillList},
                                                       {data::EndUse, &mEndSkillList},
                                                       {data::ExceptAttackUse, &mExceptAttackSkillList}};
    for (const auto& [use, list] : lists) {
        list->clear();
        for (const int id : mMonster->Skills) {
            const Skill* skill = kestrix::DataService::Instance().skillDatas().Find(id);
            if (skill && (skill->usetype() == use || skill->usetype() == data::EveryUse)) list->push_back(skill);
        }
    }
}

// The launch comes first because making the SkillObj raises its shields; any that it adds to this
// wave are then covered by the restoring pass.
bool SkillController::UseBeginSkill() {
    if (!LaunchOneOf(mBeginSkillList)) return false;
    RestoreShields(mMonster->GetTargetMgr()->GetRoundTargets(CurrentWave(*mMonster)));
    return true;
}

// True means that the monster has attack skills, not that one was launched. A heal needs no aim
// and is queued even behind a running skill. Another skill needs the timer to be idle, as it is
// while a zombie's attack still waits for its cue.
bool SkillController::UseAttackSkill(engine::Vec3 playerPos) {
    if (!mMonster || mAttackSkillList.empty()) return false;
    const Skill& skill = *engine::Random::Pick(mAttackSkillList);
    if (skill.treatmentrate() > 0) {
        LaunchSkill(skill, engine::kZero);
    } else if (!mCurSkill || !mUpdateCheck) {
        LaunchSkill(skill, playerPos);
    }
    return true;
}

bool SkillController::LaunchOneOf(const Skills& skills) {
    if (skills.empty()) return false;
    LaunchSkill(*engine::Random::Pick(skills), engine::kZero);
    return true;
}

// A zombie's attack is only made ready here, and OnZombieWalkToAttack starts its timer. Other
// launches start the timer at once, so with mCoolTimeDelta at 0 the action begins in the next
// Update that has time to count.
void SkillController::LaunchSkill(const Skill& skill, engine::Vec3 playerPos) {
    if (mMonster->IsDead) return;
    Enqueue(std::make_shared<SkillObj>(mMonster, skill, playerPos));
    if (IsZombie(*mMonster) && skill.usetype() == data::AttackUse) {
        isReadyToAttack = true;
    } else {
        mUpdateCheck = true;
    }
}

// The skill becomes current before its action starts, so invincibility and the hero type hold from
// the launch on.
void SkillController::Enqueue(std::shared_ptr<SkillObj> skill) {
    mCurSkill = skill;
    mSkillQueue.push_back(skill);
    ApplyHeroType(*mMonster, skill->skillData.herotype());
}

// The cue is a broadcast and reaches every listening controller, so each one checks its own state.
// A monster that is not in its Move animation stays ready and can take a later cue.
void SkillController::OnZombieWalkToAttack() {
    if (!isReadyToAttack || mUpdateCheck || !mMonster || mMonster->IsDead) return;
    if (!mMonster->AnimCtrl || mMonster->AnimCtrl->mCurType != MonsterAnimController::MonsterAnimType::Move) return;
    mUpdateCheck = true;
    isReadyToAttack = false;
}

bool SkillController::IsInvincible() const {
    return mCurSkill && mCurSkill->skillData.herotype() == data::Invincible;
}

// The soldier clock runs before the freeze test, so a stalled boss still calls. UpdateFreeze has
// to be asked even with no timer running, since it counts the stall down. A stalled skill's timer
// stands still: an action of 2 s with a stall of 0.5 s takes 2.5 s.
void SkillController::Update() {
    if (!mMonster || mMonster->IsDead) return;
    if (mMonster->IsBoss()) UpdateSoldierCall();
    if (!UpdateFreeze() || !mUpdateCheck) return;

    mCoolTimeDelta -= Time::Delta();
    if (mCoolTimeDelta >= 0) return;
    if (!mSkillQueue.empty()) {
        StartAction();
    } else if (mCurSkill) {
        EndAction();
    }
}

void SkillController::StartAction() {
    // skillData is itself a reference to the row, so this stays valid when the pop below releases
    // the SkillObj.
    const Skill& taken = mSkillQueue.front()->skillData;
    mSkillQueue.pop_front();
    SetLifeBarState(taken, SkillState::Start);
    mCoolTimeDelta = taken.skillduring();

    const Skill& current = mCurSkill->skillData;
    if (mMonster->AnimCtrl) mMonster->AnimCtrl->PlayAttack(current.skillaction());
    if (current.movable() && mMonster->EnemyCtrl) mMonster->EnemyCtrl->ResumePathfinding(false, current.movespeed());
}

void SkillController::EndAction() {
    const Skill& ended = mCurSkill->skillData;
    const Ref<EnemyController> walk = mMonster->EnemyCtrl;
    if (ended.movable() && walk) walk->StopPathfinding();
    SetLifeBarState(ended, SkillState::End);

    // The follower may be this same SkillObj with one run less. The pause before it is the
    // cool-down of the skill that has just ended: three runs of 2 s with a cool-down of 1 s last 8
    // s, for none follows the last.
    if (const auto next = mCurSkill->GetNextSkill()) {
        Enqueue(next);
        mCoolTimeDelta = ended.cooltime();
        return;
    }
    // The timer is left at 0 and stopped, so that the next launch does not inherit a wait.
    mCurSkill = nullptr;
    mCoolTimeDelta = 0;
    mUpdateCheck = false;
    if (walk) walk->ResumePathfinding(true, 0);
}

void SkillController::SetLifeBarState(const Skill& skill, SkillState state) {
    MonsterHud::ShowSkill(*mMonster, state, skill.lifebarstate());
    if (skill.lifebarstate() != data::HideStart) return;
    // A fire that still burned on it would give away where it hides.
    for (const auto& effect : GetComponentsInChildren<DelayDisable>()) effect->StopEff();
}

// The stall's elapsed time is not reset here, so another hit during a stall does not lengthen it.
void SkillController::PauseSkill() {
    if (!mCurSkill || mCurSkill->skillData.interruptskill() <= 0) return;
    mIsPause = true;
    if (mMonster->AnimCtrl) mMonster->AnimCtrl->PauseAction();
}

// Counts in whole frames. With a pause of 0.5 s and frames of 0.2 s the third frame ends it, and
// that frame already counts for the skill.
bool SkillController::UpdateFreeze() {
    if (!mIsPause) return true;
    mPauseDeltaTime += Time::Delta();
    if (mPauseDeltaTime < mPauseTime) return false;
    mPauseDeltaTime = 0;
    mIsPause = false;
    if (mMonster->AnimCtrl) mMonster->AnimCtrl->ResumeAction();
    return true;
}

// A wave that is at its limit puts the call off by the retry time. Otherwise the stage's own
// interval is taken for the next one, and an interval of 0 makes this the last call. Without stage
// data the clock does not run.
void SkillController::UpdateSoldierCall() {
    const data::StageData* stage = BattleRoomManager::Instance().mStageData;
    if (mEmploySoldierTime <= 0 || !stage) return;
    mEmploySoldierTimeDelta += Time::Delta();
    if (mEmploySoldierTimeDelta <= mEmploySoldierTime) return;

    mEmploySoldierTimeDelta = 0;
    if (mMonster->GetTargetMgr()->GetRemainEnemys(CurrentWave(*mMonster)) >= stage->sametimemaxmonstercount()) {
        mEmploySoldierTime = kCallRetrySeconds;
        return;
    }
    mEmploySoldierTime = stage->bossemploysoldier();
    BossEmploySoldier();
}

// The whole list is called, with no look at the limit in between.
void SkillController::BossEmploySoldier() {
    for (const int id : BattleRoomManager::Instance().GetBossSoldierList()) mMonster->CreateBossSoldier(id);
    MonsterHud::ShowEnemyCount(*mMonster);
}

void SkillController::EmitBullet() {
    // The copy keeps the skill alive through a bullet that kills its own monster.
    if (const auto skill = mCurSkill; skill && mMonster) skill->Emit();
}

// The name's place in the row also picks the node and the duration, so the three lists must keep
// the same order. A missing duration counts as 0. Handles that have become empty are dropped
// first, which keeps the list from growing through a long fight.
void SkillController::PlaySkillEffect(const std::string& effectName) {
    if (!mCurSkill) return;
    const Skill& skill = mCurSkill->skillData;
    const auto& names = skill.skilleffect();
    const int index = static_cast<int>(std::find(names.begin(), names.end(), effectName) - names.begin());
    if (index >= names.size() || index >= std::ssize(mCurSkill->effectAttachList)) return;

    const auto effect = MonsterEffects::Attach(effectName, mCurSkill->effectAttachList[index]);
    MonsterEffects::PlayOut(effect, index < skill.effectduring_size() ? skill.effectduring(index) : 0);
    std::erase(mEffects, nullptr);
    mEffects.push_back(effect);
}

void SkillController::PlaySkillSound(const std::string& soundName) {
    if (!mCurSkill) return;
    for (const std::string& listed : mCurSkill->skillData.skillsound()) {
        if (listed == soundName && MonsterEffects::PlaySound(soundName)) mSounds.insert(soundName);
    }
}

// Both collections are emptied before their contents are destroyed or stopped, so a second call
// finds nothing left to end.
void SkillController::DestroyAll() {
    mUpdateCheck = false;
    mCoolTimeDelta = 0;
    mCurSkill = nullptr;
    mSkillQueue.clear();
    for (const auto& effect : std::exchange(mEffects, {})) engine::Destroy(effect);
    for (const std::string& sound : std::exchange(mSounds, {})) MonsterEffects::StopSound(sound);
}
