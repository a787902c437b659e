/*
 * Carries out one launch of a skill on its monster. The constructor records the monster's state
 * and raises shields; Emit later draws a bullet, which flies, strikes at once or leaves room for a
 * heal. CreateBullet serves both paths, and its createAttack flag keeps the constructor from
 * attacking. Each bullet made gets a SkillBulletObj, through which the aim and shield strengths
 * reach its controller. The object must be owned by a shared_ptr, because GetNextSkill may return
 * itself.
 */
#include "combat/monsters/skill_obj.h"

#include <algorithm>

#include "combat/monsters/be_attack_controller.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "data/records/Skills.pb.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using kestrix::DataService;
namespace data = kestrix::data;

// The life and aim are recorded before RaiseShields, which passes them on to the shields. MaxHp is
// the life at launch, not the most that the monster ever had.
SkillObj::SkillObj(Ref<TargetObject> monster, const data::MonsterSkillData& skill, engine::Vec3 playerPos)
    : skillData(skill), monster(monster), mCurLanuchNum(skill.launchnumber()) {
    if (skill.bullets().empty() || !monster->m_objShape) return;
    MaxHp = monster->Life();
    mBaseDamage = monster->BaseDamage;
    mPlayerPos = playerPos;
    for (const std::string& name : skill.effectattach()) {
        // A name without a node still adds an entry, so that the indexes stay in step with the
        // row's effect names.
        effectAttachList.push_back(SceneUtils::FindChild(monster->m_trans, name));
    }
    RaiseShields();
}

// A following skill takes precedence over the run count and keeps the old aim, but records life
// and damage anew; if its row is missing, the chain ends. Otherwise a launchnumber of 3 counts 2,
// 1, 0 and gives three runs. One of 0 goes to -1, past the test, and so keeps repeating.
std::shared_ptr<SkillObj> SkillObj::GetNextSkill() {
    if (skillData.nextskill() > 0) {
        const auto* next = DataService::Instance().skillDatas().Find(skillData.nextskill());
        return next ? std::make_shared<SkillObj>(monster, *next, mPlayerPos) : nullptr;
    }
    if (--mCurLanuchNum == 0) return nullptr;
    RaiseShields();
    return shared_from_this();
}

int SkillObj::GetDamage() const {
    return std::max(1, PercentOf(mBaseDamage, skillData.damagerate()));
}

std::vector<int> SkillObj::GetDefences() const {
    std::vector<int> stages;
    for (const float rate : skillData.defencerate()) stages.push_back(PercentOf(MaxHp, rate));
    return stages;
}

void SkillObj::RaiseShields() {
    for (const int id : skillData.bullets()) CreateBullet(id, false);
}

void SkillObj::Emit() {
    if (skillData.bullets().empty()) return;
    if (const auto bullet = CreateAttackBullet()) {
        // The death test matters because a hidden bomb gives no bullet but kills the monster while
        // one is being created.
        bullet->FlyBullet(GetDamage());
    } else if (skillData.treatmentrate() > 0 && !monster->IsDead) {
        TreatmentMyself();
    }
}

Ref<SkillBulletController> SkillObj::CreateAttackBullet() {
    return CreateBullet(engine::Random::Pick(skillData.bullets()), true);
}

Ref<SkillBulletController> SkillObj::CreateBullet(int bulletID, bool createAttack) {
    const data::SkillBulletData* row =
        bulletID > 0 ? DataService::Instance().skillBulletDatas().Find(bulletID) : nullptr;
    if (!row) return nullptr;
    // Such a row has no body to create, so it takes effect on the spot, and only when called from
    // Emit.
    if (row->bullettargetid() <= 0 || row->bornattach().empty()) {
        if (createAttack) StrikeUnseen(*row);
        return nullptr;
    }

    const bool isShield = row->bullettype() == data::DefenceBullet;
    const bool flies = row->bullettype() == data::NormalBullet || row->bullettype() == data::BoomBullet;
    Ref<TargetObject> target;
    if (isShield) {
        target = monster->CreateDefenceBullet(row->bullettargetid(), row->bornattach());
    } else if (flies && createAttack) {
        target = monster->CreateAttackBullet(row->bullettargetid(), row->bornattach());
    }

    const auto bullet = target ? target->GetSkillBulletController() : nullptr;
    // The damage stays 0 until FlyBullet sets it. The values follow the order of the struct's
    // fields.
    if (bullet) bullet->BulletObj = SkillBulletObj{row, mPlayerPos, 0, isShield ? GetDefences() : std::vector<int>()};
    return bullet;
}

void SkillObj::StrikeUnseen(const data::SkillBulletData& bullet) {
    if (bullet.bullettype() == data::HideBullet) {
        Messenger::Broadcast(Events::kHitPlayer, GetDamage(), IsZombie(*monster));
    } else if (bullet.bullettype() == data::HideBoomBullet) {
        BlowUp(bullet);
    }
}

// The blast's reach comes from the monster row named by DropTargetID. Without that row neither the
// surroundings nor the player are hit, but the monster still dies. The mark on the reaction is set
// before either kill, and the monster's own death comes last, with the life it still has then.
void SkillObj::BlowUp(const data::SkillBulletData& bullet) {
    SkillBulletController::HiddenBulletEffect(bullet.hitsound(), bullet.hiteffect(), bullet.hiteffectattach(),
                                              monster->m_trans);
    const int wave = CurrentWave(*monster);
    const int bombId = monster->DropTargetID;
    if (const auto* bomb = bombId > 0 ? DataService::Instance().monsterDatas().Find(bombId) : nullptr) {
        if (const auto reaction = monster->GetBeAttackCtrl()) reaction->hasBeenBoomKilled = true;
        monster->KilledWithRadius(wave, BlastDamage(*bomb, GetDamage()), bomb->boomradius());
        Messenger::Broadcast(Events::kHitPlayer, GetDamage(), IsZombie(*monster));
    }
    monster->Killed(0, wave, monster->Life());
}

// The life is set to a share of MaxHp, not raised by it: 200 at a rate of 60 gives 120, and a
// monster that stood at 50 reports 70. The clamp turns a share that rounds down to 0 into 1 and
// holds a rate above 100 at MaxHp.
void SkillObj::TreatmentMyself() {
    const int before = monster->Life();
    const int treatment = static_cast<int>(static_cast<float>(MaxHp) * skillData.treatmentrate() / 100);
    monster->SetLife(engine::Clamp(treatment, 1, MaxHp));
    if (const auto reaction = monster->GetBeAttackCtrl()) {
        reaction->TreatmentMyself(static_cast<float>(monster->Life() - before));
    }
}
