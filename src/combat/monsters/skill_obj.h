#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SkillBulletController;
class TargetObject;

namespace engine {
class Transform;
}
namespace kestrix::data {
class MonsterSkillData;
class SkillBulletData;
}  // namespace kestrix::data

/// One launch of a skill, with the life, damage and aim that the monster had at that moment. Making it raises the
/// skill's shields. A skill that lists no bullet records nothing, and so neither heals nor shows effects.
class SkillObj : public std::enable_shared_from_this<SkillObj> {
public:
    SkillObj(engine::Ref<TargetObject> monster, const kestrix::data::MonsterSkillData& skill, engine::Vec3 playerPos);

    /// Fires one of the skill's bullets; a heal that sends nothing flying heals. This may kill the monster.
    void Emit();
    /// What follows this run: another skill, this one again, or null.
    std::shared_ptr<SkillObj> GetNextSkill();

    /// At least 1.
    int GetDamage() const;
    /// The strength of each stage of its shields.
    std::vector<int> GetDefences() const;

    const kestrix::data::MonsterSkillData& skillData;
    /// For each of the row's `effectAttach` names, the monster's node or an empty handle.
    std::vector<engine::Ref<engine::Transform>> effectAttachList;

private:
    void RaiseShields();
    /// One of the skill's, drawn at random.
    engine::Ref<SkillBulletController> CreateAttackBullet();
    /// Empty for a hidden bullet. Without `createAttack` only a shield is made.
    engine::Ref<SkillBulletController> CreateBullet(int bulletID, bool createAttack);
    void StrikeUnseen(const kestrix::data::SkillBulletData& bullet);
    void BlowUp(const kestrix::data::SkillBulletData& bullet);
    void TreatmentMyself();

    engine::Ref<TargetObject> monster;
    /// Runs left.
    int mCurLanuchNum;
    int MaxHp = 0;
    float mBaseDamage = 0;
    engine::Vec3 mPlayerPos;
};
