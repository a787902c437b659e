#include <algorithm>

#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "engine/scene/scene.h"
#include "gameplay/monsters/be_attack_controller.h"
#include "gameplay/monsters/buff_manager.h"
#include "gameplay/monsters/enemy_controller.h"
#include "gameplay/monsters/monster_anim_controller.h"
#include "gameplay/monsters/skill_bullet_controller.h"
#include "gameplay/monsters/skill_controller.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;
using kestrix::data::MonsterType;

namespace {

constexpr float kRaisedDodge = 40;

}  // namespace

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
    CurDodge = mDodge = row->dodgepercent();
    Skills.assign(row->monsterskills().begin(), row->monsterskills().end());
    mDeadEvent = row->deadevent();
    mDeadAction = row->deadaction();

    if (aniPlayer) BindMonsterComponents(round);
    if (IsFighter()) hpManger = host.CreateLifebar(*this);
    if (mMonsterType == MonsterType::Lock) blastTipCtrl = host.CreateBlastTip(*this);
}

void TargetObject::BindMonsterComponents(int round) {
    SkillCtrl = aniPlayer->GetComponent<SkillController>();
    BuffMgr = aniPlayer->GetComponent<BuffManager>();
    AnimCtrl = aniPlayer->GetComponent<MonsterAnimController>();
    EnemyCtrl = aniPlayer->GetComponent<EnemyController>();

    if (SkillCtrl) SkillCtrl->Init(this);
    if (BuffMgr) BuffMgr->Init(this);
    if (AnimCtrl) AnimCtrl->Monster = this;
    if (EnemyCtrl) EnemyCtrl->Init(this, round);
}

engine::Vec3 TargetObject::StartPosition() const {
    if (!EnemyCtrl || EnemyCtrl->PathPointList().empty()) return RowPosition();
    return EnemyCtrl->PathPointList().front()->postion();
}

void TargetObject::StartMonster() {
    if (Kind() != ObstacleType::CSMonster || !EnemyCtrl) return;
    if (mMonsterType == MonsterType::Box || mMonsterType == MonsterType::Blast) {
        EnemyCtrl->BoxActive();
    } else {
        EnemyCtrl->MonsterActive();
    }
}

bool TargetObject::IsBoss() const {
    return Kind() == ObstacleType::CSMonster &&
           (mMonsterType == MonsterType::Boss || mMonsterType == MonsterType::ZombieBoss);
}

bool TargetObject::IsFighter() const {
    const bool common = mMonsterType == MonsterType::Enemy || mMonsterType == MonsterType::Zombie;
    return IsBoss() || (Kind() == ObstacleType::CSMonster && common);
}

bool TargetObject::IsInvincible() const {
    return SkillCtrl && SkillCtrl->IsInvincible();
}

Ref<BeAttackController> TargetObject::GetBeAttackCtrl() const {
    return aniPlayer.As<BeAttackController>();
}

Ref<SkillBulletController> TargetObject::GetSkillBulletController() const {
    return aniPlayer.As<SkillBulletController>();
}

void TargetObject::IncreaseDodge() {
    CurDodge = kRaisedDodge;
}

void TargetObject::ReduceDodge(float v) {
    CurDodge = TargetRules::DodgeAfterLoss(CurDodge, v);
}

void TargetObject::AddMoveSpeed(float v) {
    MoveSpeed += v;
    if (EnemyCtrl) EnemyCtrl->ResetMoveSpeed(MoveSpeed);
}
