#pragma once

#include "gameplay/targets/animation_player.h"

/// At the first hit, lets go of a hidden set of pieces, which blow apart and then vanish one by one.
class BreakFruit : public AnimationPlayer {
public:
    static void Describe(engine::Schema<BreakFruit>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override { return hit(sr, data, 0); }
    void Run();

    void Start() override;

private:
    void Release(engine::Object& piece) const;

    /// The pieces are its children.
    engine::Ref<engine::Object> parts;

    bool released = false;
};
