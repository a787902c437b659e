#pragma once

#include "engine/physics/rigid_body.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/scatter.h"

namespace engine {
class AudioSource;
}

/// A target that falls to pieces when it is hit, or when it lands on the ground. Each further hit stirs them again.
class DropDownController : public AnimationPlayer, public engine::ContactListener {
public:
    static void Describe(engine::Schema<DropDownController>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override { return hit(sr, data, 0); }
    void Crushing();

    void OnCreate() override;
    void OnContact(const engine::Contact& contact) override;

private:
    /// The whole look, and the parent of the pieces.
    engine::Ref<engine::Object> partsOuterRoot, partsInnerRoot;
    float explosionForce = 200;
    engine::Ref<engine::AudioSource> dropDownSound;
    float displayTime = 2;
    /// Cleared, the whole look's children stay in sight.
    bool hidePartOuterAndChild = true;

    Pieces pieces;
    bool mIsOnGround = false;
};
