#pragma once

#include "gameplay/targets/chunked_target.h"

/// Bursts when it is hit, or by itself soon after it starts, and is destroyed some time later.
class destruction : public ChunkedTarget {
public:
    static void Describe(engine::Schema<destruction>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override { return hit(sr, data, 0); }
    void Crushing() override;
    void DestructObject();

    void Start() override;

private:
    /// Whether it is destroyed `time` seconds after a burst.
    bool DestroyAftertime = true;
    float time = 15;
    /// Shown by the burst.
    engine::Ref<engine::Object> FX;
    /// Whether it bursts `AutoDestTime` seconds after its start.
    bool AutoDestroy = true;
    float AutoDestTime = 2;
};
