#pragma once

#include <optional>
#include <vector>

#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/scatter.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

/// A target that bursts, once, into prepared pieces. Its child "Parts outer" is the whole look, "Parts inner" holds
/// the hidden pieces, and "Parts common" those that show from the start. Every sound source below it is a splash.
class BurstingTarget : public AnimationPlayer {
public:
    static void Describe(engine::Schema<BurstingTarget>& schema);

    /// Without a vector the pieces get the default force and no common push.
    void Explode(std::optional<engine::Vec3> forceVector = {});

    void OnCreate() override;
    void Start() override;
    void Validate() const override;

protected:
    static constexpr float kDebrisSeconds = 10;

    void ExplodeAwayFromPlayer() { Explode(engine::kForward * defaultExplosionForce); }
    void Reassemble();
    virtual void Splash(engine::Object& effect) = 0;

private:
    float defaultExplosionForce = 300;
    engine::Ref<engine::Object> splashEffect;
    /// Switched off by the burst, like the object's own.
    engine::Ref<engine::Collider> extra_simple_c;
    /// Heard from its start until the burst.
    engine::Ref<engine::AudioSource> AwakeSound;

    engine::Ref<engine::Object> partsOuterRoot, partsInnerRoot, partsCommonRoot;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    Pieces pieces;
    bool hasExploded = false;
};
