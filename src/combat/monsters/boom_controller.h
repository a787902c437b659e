#pragma once

#include <vector>

#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/scatter.h"

namespace engine {
class AudioSource;
}

/// A bomb or a keg. Its death hurts every target on a rectangle of ground that reaches further behind it than before.
class BoomController : public AnimationPlayer {
public:
    static void Describe(engine::Schema<BoomController>& schema);

    float death(ShootResult& sr, ShootData& data) override;

    void OnCreate() override { pieces.Record(partsInnerRoot); }

private:
    void Explode();
    void PlayExplosion();
    void HurtSurroundings(const ShootData& data);

    engine::Ref<engine::Object> partsOuterRoot, partsInnerRoot;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    float defaultExplosionForce = 300;
    engine::Ref<engine::Object> effectPrefab;
    engine::Ref<engine::Transform> effectAttach;

    Pieces pieces;
    bool mHasExploded = false;
};
