#pragma once

#include <vector>

#include "gameplay/targets/animation_player.h"

namespace engine {
class ClipPlayer;
class Collider;
class RigidBody;
}  // namespace engine

/// A target whose bodies stop moving and fall when it is hit. An oil drum's blast reaches it dead or alive.
class ExplodSpreadEffect : public AnimationPlayer {
public:
    static void Describe(engine::Schema<ExplodSpreadEffect>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override { return hit(sr, data, 0); }
    void FallDownEffect();

private:
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    std::vector<engine::Ref<engine::RigidBody>> ExtraBody;
    std::vector<engine::Ref<engine::ClipPlayer>> Anims;
};
