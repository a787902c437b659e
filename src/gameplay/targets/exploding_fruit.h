#pragma once

#include "gameplay/targets/bursting_target.h"

namespace engine {
class RigidBody;
}

/// Bursts at the first hit.
class ExplodingFruit : public BurstingTarget {
public:
    static void Describe(engine::Schema<ExplodingFruit>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override { return hit(sr, data, 0); }
    /// Lets it drop in one piece.
    void FallDown();
    /// Puts it together again.
    void Reset() { Reassemble(); }

    void OnCreate() override;

private:
    void Splash(engine::Object& effect) override;

    /// What it falls with.
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    engine::Ref<engine::RigidBody> ExtraBody;
    /// Is put at the world's origin.
    engine::Ref<engine::Transform> goldCollison;
};
