/*
 * Gives each kind of buff its behaviour: attribute buffs raise a value and later lower it, while
 * tick buffs heal or hurt at intervals. The base handles sound, effect and lifetime, so overrides
 * of OnStart and OnStop call it first. Tick buffs end by their count and not by the row's
 * duration.
 */
#include "combat/monsters/buffs.h"

#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_rules.h"
#include "data/records/Skills.pb.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/targets/target_object.h"

using engine::CeilToInt;
using engine::Time;

BaseBuff::BaseBuff(int serial, const kestrix::data::SkillBuffData& row, engine::Ref<TargetObject> monster)
    : BuffSrl(serial), BuffData(row), mMonster(monster), mTimeStart(Time::Now()) {}

bool BaseBuff::IsAlive() const {
    return Time::Now() - mTimeStart < BuffData.during();
}

void BaseBuff::OnStart() {
    if (MonsterEffects::PlaySound(BuffData.soundname())) mSound = BuffData.soundname();

    const int ticks = BuffData.damagecount();
    // Five ticks at 0.5 seconds keep the effect for 2.5 seconds.
    const float seconds = ticks > 0 ? BuffData.damageinterval() * static_cast<float>(ticks) : BuffData.during();
    const std::string& attach = BuffData.effectattach();
    const auto node = attach.empty() ? nullptr : SceneUtils::FindChild(mMonster->m_trans, attach);
    // A named node that isn't found means no effect, while an empty name attaches it to no node.
    if (node || attach.empty()) MonsterEffects::PlayOut(MonsterEffects::Attach(BuffData.effectname(), node), seconds);
}

void BaseBuff::OnStop() {
    MonsterEffects::StopSound(mSound);
}

void AttributeBuff::OnStart() {
    BaseBuff::OnStart();
    if (BuffData.damagevalue() > 0) {
        added = BuffData.damagevalue();
    } else if (BuffData.damagepercent() > 0) {
        // The percentage is of the value at this moment, other buffs included. Two buffs of 50
        // percent take a speed of 4 to 6 and then 9; they keep 2 and 3 to give back, so they may
        // end in either order.
        added = Current() * static_cast<float>(BuffData.damagepercent()) / 100;
    }
    Raise(added);
}

void AttributeBuff::OnStop() {
    BaseBuff::OnStop();
    // Clearing the amount makes a second stop take away nothing.
    Lower(std::exchange(added, 0));
}

float MoveSpeedBuff::Current() const {
    return mMonster->MoveSpeed;
}

void MoveSpeedBuff::Raise(float amount) {
    mMonster->AddMoveSpeed(amount);
}

void MoveSpeedBuff::Lower(float amount) {
    mMonster->ReduceMoveSpeed(amount);
}

float AttackBuff::Current() const {
    return mMonster->BaseDamage;
}

void AttackBuff::Raise(float amount) {
    mMonster->AddBaseDamage(amount);
}

void AttackBuff::Lower(float amount) {
    mMonster->ReduceBaseDamage(amount);
}

float DodgeBuff::Current() const {
    return mMonster->CurDodge;
}

void DodgeBuff::Raise(float amount) {
    mMonster->AddDodge(amount);
}

void DodgeBuff::Lower(float amount) {
    mMonster->ReduceDodge(amount);
}

void TickBuff::OnStart() {
    BaseBuff::OnStart();
    mLastBuffTime = Time::Now();
    mCurDamageCount = BuffData.damagecount();
    // The first damage comes on top of the counted ticks.
    if (BuffData.firstdamage() > 0) Apply(CeilToInt(BuffData.firstdamage()));
}

void TickBuff::OnUpdate() {
    if (mCurDamageCount <= 0 || Time::Now() - mLastBuffTime < BuffData.damageinterval()) return;
    // Restarting from now gives at most one tick per update, so a long frame delays later ticks
    // instead of bunching them.
    mLastBuffTime = Time::Now();
    --mCurDamageCount;
    Apply(TickAmount());
}

void TickBuff::OnStop() {
    BaseBuff::OnStop();
    mCurDamageCount = 0;
}

int CureBuff::TickAmount() const {
    if (BuffData.damagevalue() > 0) return CeilToInt(BuffData.damagevalue());
    const int percent = std::max(BuffData.damagepercent(), 0);
    return PercentOf(mMonster->MaxLife, percent);
}

void CureBuff::Apply(int amount) {
    mMonster->AddLife(amount);
}

int DotBuff::TickAmount() const {
    const int percent = std::max(BuffData.damagepercent(), 0);
    // Without a fixed value each tick still does at least 1: an attack of 200 at 10 percent gives
    // 1 + 20 = 21.
    const int fixed = BuffData.damagevalue() > 0 ? CeilToInt(BuffData.damagevalue()) : 1;
    return fixed + PercentOf(mPlayerAttack, percent);
}

void DotBuff::Apply(int amount) {
    mMonster->Killed(0, CurrentWave(*mMonster), amount);
}
