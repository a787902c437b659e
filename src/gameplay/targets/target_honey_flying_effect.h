#pragma once

#include <utility>
#include <vector>

#include "gameplay/targets/animation_player.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

/// A beehive on the range. Any hit bursts it; the killing hit also sends its swarm to the head of the first person
/// of the round who still stands, who flails at the bees and falls three seconds after they arrive. With nobody left,
/// the swarm stays where the hive was.
class TargetHoneyFlyingEffect : public AnimationPlayer {
public:
    static void Describe(engine::Schema<TargetHoneyFlyingEffect>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    /// Happens once, whatever the later calls.
    void Explode(engine::Vec3 force);
    bool Flying() const { return flying; }

private:
    void FindFlyingEndPos(int round);
    void Arrive();
    void WomanDeadByBeeAttack();
    void StopBuzzing();
    static engine::Ref<engine::Object> Play(const engine::Ref<engine::Object>& effect, engine::Vec3 position,
                                            engine::Ref<engine::Transform> parent = nullptr);

    float defaultExplosionForce = 300;
    engine::Ref<engine::Object> SurroundEffect, HoneyAttackEffect, ExplodeEffect, AttackDisappear_long,
        AttackDisappear_short;
    std::vector<engine::Ref<engine::Collider>> BlockColliders;
    engine::Ref<engine::AudioSource> BeeFlying;

    engine::Ref<engine::Object> partsOuterRoot, partsInnerRoot;
    engine::Ref<engine::Transform> partsCommonRootTransform;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    bool hasExploded = false;
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vec3>> origPositions;
    engine::Ref<engine::Object> honeyFlyingGo;
    engine::Vec3 FlyingEndPos;
    int FlyingSpeed = 5;
    bool flying = false;
    engine::Ref<TargetObject> woman;
    int curRound = 0;
};
