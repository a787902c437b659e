#pragma once

#include <string>

#include "engine/scene/component.h"

class TargetObject;

namespace engine {
class Animator;
}

/// Plays a monster's states, with the effect and the sound of its walk, and passes its clips' events on to its skills.
class MonsterAnimController : public engine::Component {
public:
    enum class MonsterAnimType { Idle, Move, Attack, Death };

    static void Describe(engine::Schema<MonsterAnimController>& schema);

    /// From the state's start. An empty name does nothing.
    void Play(const std::string& name);
    /// False when it has no "Walk".
    bool PlayMove();
    void PlayAttack(const std::string& animName);
    void PlayDeath();
    /// Ends the walk's effect and sound; the state plays on.
    void StopMove();

    void PlayMoveEffect(const std::string& effectName, engine::Ref<engine::Transform> node);
    /// Not while anyone plays that sound.
    void PlayAnimSound(const std::string& soundName);

    void PauseAction();
    /// The dead stay as they are.
    void ResumeAction();

    // Clip events. The dead ignore them.
    void SkillEffectEvt(const std::string& effectName);
    void SkillSoundEvt(const std::string& soundName);
    void SkillAttackEvt();

    void OnCreate() override;

    engine::Ref<TargetObject> Monster;
    /// What it played last.
    MonsterAnimType mCurType = MonsterAnimType::Idle;

private:
    bool Lives() const;

    /// By default the first on or below this node.
    engine::Ref<engine::Animator> mAnimator;
    /// The ground speed that "Walk" shows. When it is given, the parameter "Pace" fits the feet to the row's speed.
    float strideSpeed = 0;

    engine::Ref<engine::Object> mMoveEffect;
    std::string mMoveSoundName;
    float mPreSpeed = 1;
};
