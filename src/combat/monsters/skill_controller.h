#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class SkillObj;
class TargetObject;

namespace kestrix::data {
class MonsterSkillData;
}

/// Launches a monster's skills when its walk offers them a turn, and times each through its action, its cool-down and
/// what follows it. What a skill does happens at its clip's events. A boss also calls its soldiers here.
class SkillController : public engine::Component {
public:
    enum class SkillState { Start, End };

    static void Describe(engine::Schema<SkillController>& schema);

    void Init(engine::Ref<TargetObject> obj);

    // Each draws one of the monster's skills of that use, and is false when it has none.
    /// Also brings every shield of the wave to full strength.
    bool UseBeginSkill();
    bool UseEndSkill() { return LaunchOneOf(mEndSkillList); }
    bool UseExceptAttackSkill() { return LaunchOneOf(mExceptAttackSkillList); }
    /// While a skill is running, only a heal is launched.
    bool UseAttackSkill(engine::Vec3 playerPos);

    bool IsLaunchSkill() const { return mCurSkill != nullptr; }
    bool IsInvincible() const;

    /// A hit stalls a skill that allows it.
    void PauseSkill();
    /// The monster has died: the skill ends, with its effects and sounds.
    void DestroyAll();

    // For the clips' events. Without a current skill they do nothing, as for a name that it does not list.
    void EmitBullet();
    void PlaySkillEffect(const std::string& effectName);
    void PlaySkillSound(const std::string& soundName);

    /// A zombie's attack waits for this cue, which any zombie's walk may give.
    void OnZombieWalkToAttack();

    void OnCreate() override;
    void Update() override;

private:
    using Skill = kestrix::data::MonsterSkillData;
    using Skills = std::vector<const Skill*>;

    static constexpr float kFirstCallSeconds = 10;
    static constexpr float kCallRetrySeconds = 5;

    void ParseSkill();
    bool LaunchOneOf(const Skills& skills);
    void LaunchSkill(const Skill& skill, engine::Vec3 playerPos);
    void Enqueue(std::shared_ptr<SkillObj> skill);
    void StartAction();
    void EndAction();
    void SetLifeBarState(const Skill& skill, SkillState state);
    /// False while the skill is still frozen.
    bool UpdateFreeze();

    void UpdateSoldierCall();
    void BossEmploySoldier();

    /// Seconds that a hit stalls a skill.
    float mPauseTime = 0.5f;

    engine::Ref<TargetObject> mMonster;
    Skills mAttackSkillList, mBeginSkillList, mEndSkillList, mExceptAttackSkillList;

    /// Launched, with their action still to start.
    std::deque<std::shared_ptr<SkillObj>> mSkillQueue;
    std::shared_ptr<SkillObj> mCurSkill;
    /// The timer runs, and has `mCoolTimeDelta` seconds to its next step.
    bool mUpdateCheck = false;
    float mCoolTimeDelta = 0;
    bool isReadyToAttack = false;

    bool mIsPause = false;
    float mPauseDeltaTime = 0;

    float mEmploySoldierTime = kFirstCallSeconds;
    float mEmploySoldierTimeDelta = 0;

    std::vector<engine::Ref<engine::Object>> mEffects;
    std::set<std::string> mSounds;
};
