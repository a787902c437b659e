#pragma once

#include "gameplay/targets/bursting_target.h"

/// Bursts only at its death, and in target practice then drops the level's key.
class ExplodingKeyPig : public BurstingTarget {
public:
    float hit(ShootResult&, ShootData&, int) override { return kDebrisSeconds; }
    float death(ShootResult& sr, ShootData& data) override;

private:
    void Splash(engine::Object& effect) override;
};
