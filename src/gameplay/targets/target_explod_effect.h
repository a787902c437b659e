#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/target_extensions.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class Material;
class RigidBody;
class SkinnedMeshRenderer;
}  // namespace engine
class RagdollManager;

enum class ObstacleAnimType { Once, Loop, PingPong };
enum class ObstacleAnimState { none, idle, miss, congraute };

/// A person on the range, who must not be shot. A hit that leaves life flashes a shield over the body and startles
/// the figure; a cheer follows a good shot; the bees of a hive make it flail; the killing hit lets it fall as a ragdoll
/// and drops the fruits it carries. Its base animation comes from the row's controller, played once, in a loop or
/// back and forth.
class TargetExplodEffect : public AnimationPlayer, public OverridableAnimation {
public:
    static void Describe(engine::Schema<TargetExplodEffect>& schema);

    bool StopAnimation() override { return false; }
    bool PauseAnimation() override { return PauseAnimation(0); }
    /// "mSpeed" becomes the base animation's direction times `factor`.
    bool PauseAnimation(float factor) override;
    /// 10, or 0 for a figure that takes no damage and was given no hit.
    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;
    float MissAction() override { return 0; }
    /// Cheers, unless the figure cannot merge reactions, is dead or has bees about it.
    float CongratulateAction() override;
    bool IsAnimPause() override;

    void SetTargetOverrideAnim(std::shared_ptr<engine::AnimatorController> aoc, int aType) override;
    /// The swarm has arrived: the figure flails, and the base animation is left alone from then on.
    void BeeAction();
    engine::Ref<engine::Animator> GetAnimator();

    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> head, BeePos;
    bool IsAttackedByBee = false;
    bool IsDead = false;

private:
    void UpdateShield();
    void AttachShield();
    void DetachShield();
    void WriteShieldColor();
    void UpdateAnimation();
    void PlayHitEffect(const engine::Ref<engine::Object>& effect, engine::Vec3 point);
    void SetTrigger(const std::string& trigger);
    void ChooseGetUp();

    engine::Ref<engine::Object> HitEffect, BreakEffect, DeadEffect;
    engine::Ref<engine::RigidBody> RootRigibody;
    std::vector<engine::Ref<engine::Object>> UnderShield;
    std::shared_ptr<engine::Material> MaterialShield;
    float SpeedOnOff = 0.01f;
    std::array<float, 4> SpeedOffset{};
    float EffectZoffset = 0.5f;
    float ShieldShowTime = 0.3f;
    engine::Ref<RagdollManager> RagdollMgr;
    std::vector<engine::Ref<engine::Transform>> TargetMountGroup;
    bool IsReborn = false;
    engine::Ref<engine::Transform> bodyUp, bodyDown, bodyLeft, bodyRight;
    std::vector<engine::Ref<engine::AudioSource>> HappySounds;
    engine::Ref<engine::AudioSource> HitSound, DeathSound;

    engine::Color shieldColor{0, 0, 0, 0};
    bool hitHumanField = false;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> mesh;
    int i = 0;
    float shieldA = 0;
    bool activ = false;
    std::array<float, 4> offset{};
    bool shieldColorUp = true;
    float showDeltaTime = 0;
    std::shared_ptr<engine::AnimatorController> overrideControl;
    ObstacleAnimType animType = ObstacleAnimType::Once;
    engine::Ref<engine::Animator> anim;
    bool animInverse = false;
    ObstacleAnimState state = ObstacleAnimState::idle;
    bool canMergeAnim = true;
    float originAnimSpeed = 1;
    static constexpr float AnimMergeDuration = 0.3f;
    float AnimMergeDeltaTime = 0;
    bool IsAnimMerge = false;
    std::string preTriger;
};
