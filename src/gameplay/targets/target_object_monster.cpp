/*
 * Gives a target its monster side: InitMonster copies the monster row into the target's fields,
 * and the remaining methods answer questions about the monster or change its dodge and speed. Work
 * on the attached components goes through MonsterParts, which may be absent, so every use checks
 * for it and falls back to doing nothing or to a neutral answer.
 */
#include <algorithm>
#include <optional>

#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/monster_parts.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;
using kestrix::data::MonsterType;

namespace {

constexpr float kRaisedDodge = 40;

}  // namespace

// Does nothing for a target without a monster row, which then keeps the life and defaults it was
// built with.
void TargetObject::InitMonster(int round) {
    const kestrix::data::MonsterData* row = kestrix::DataService::Instance().monsterDatas().Find(m_targetData->ID);
    if (!row) return;
    TargetHost& host = mTargetMgr->Host();

    mMonsterType = row->monstertype();
    MaxLife = host.MonsterHp(mMonsterType, m_targetData->ID);
    m_life = std::max(MaxLife, m_targetData->Life);
    monsterPathType = row->pathtype();
    passDoorTime = row->passdoortime();
    MoveSpeed = row->movespeed();
    ShowSound = row->showsound();
    MoveEffect = row->moveeffect();
    MoveEffectAttach = row->moveeffectattach();
    MoveSound = row->movesound();
    FaceTo = row->monsterfaceto();
    BaseDamage = static_cast<float>(row->basedamage());
    BoomRadius = row->boomradius();
    DropTargetID = row->droptargetid();
    DropUnTarget = row->dropuntarget();
    // CurDodge is the value that changes during play and that hits are rolled against; mDodge
    // keeps the row's figure.
    CurDodge = mDodge = row->dodgepercent();
    Skills.assign(row->monsterskills().begin(), row->monsterskills().end());
    mDeadEvent = row->deadevent();
    mDeadAction = row->deadaction();

    if (aniPlayer) BindMonsterComponents(round);
    // Comes after the type and life are set, since IsFighter reads the type and the host receives
    // the whole target.
    if (IsFighter()) hpManger = host.CreateLifebar(*this);
    if (mMonsterType == MonsterType::Lock) blastTipCtrl = host.CreateBlastTip(*this);
}

void TargetObject::BindMonsterComponents(int round) {
    if (const MonsterParts* parts = MonsterParts::Get()) parts->Bind(*this, round);
}

// A path's start point wins over the position from the configuration row, which is used when there
// are no parts or no path start.
engine::Vec3 TargetObject::StartPosition() const {
    const MonsterParts* parts = MonsterParts::Get();
    const std::optional<engine::Vec3> start = parts ? parts->PathStart(*this) : std::nullopt;
    return start ? *start : RowPosition();
}

// Called from Activate for a living target; without an EnemyCtrl it does nothing.
void TargetObject::StartMonster() {
    const MonsterParts* parts = MonsterParts::Get();
    if (Kind() != ObstacleType::CSMonster || !EnemyCtrl || !parts) return;
    parts->Start(*this, mMonsterType == MonsterType::Box || mMonsterType == MonsterType::Blast);
}

bool TargetObject::IsBoss() const {
    // The kind is tested too, because mMonsterType alone says nothing for a target that had no
    // monster row.
    return Kind() == ObstacleType::CSMonster &&
           (mMonsterType == MonsterType::Boss || mMonsterType == MonsterType::ZombieBoss);
}

// Bosses, ordinary enemies and zombies count; these are the monsters that get a life bar.
bool TargetObject::IsFighter() const {
    const bool common = mMonsterType == MonsterType::Enemy || mMonsterType == MonsterType::Zombie;
    return IsBoss() || (Kind() == ObstacleType::CSMonster && common);
}

// Without MonsterParts a monster counts as vulnerable.
bool TargetObject::IsInvincible() const {
    const MonsterParts* parts = MonsterParts::Get();
    return parts && parts->Invincible(*this);
}

Ref<BeAttackController> TargetObject::GetBeAttackCtrl() const {
    const MonsterParts* parts = MonsterParts::Get();
    return parts ? parts->BeAttack(*this) : nullptr;
}

Ref<SkillBulletController> TargetObject::GetSkillBulletController() const {
    const MonsterParts* parts = MonsterParts::Get();
    return parts ? parts->SkillBullet(*this) : nullptr;
}

void TargetObject::IncreaseDodge() {
    // Sets the value instead of adding to it: 15 becomes 40, and a second call leaves it at 40.
    CurDodge = kRaisedDodge;
}

void TargetObject::ReduceDodge(float v) {
    CurDodge = TargetRules::DodgeAfterLoss(CurDodge, v);
}

void TargetObject::AddMoveSpeed(float v) {
    MoveSpeed += v;
    // The parts have to be told, as changing the field alone does not reach them.
    if (const MonsterParts* parts = MonsterParts::Get()) parts->ResetMoveSpeed(*this);
}
