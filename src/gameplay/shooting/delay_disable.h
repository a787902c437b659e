#pragma once

#include <vector>

#include "engine/scene/component.h"

struct ShootData;

namespace engine {
class ParticleSystem;
}

/// An effect that plays at a point and stops itself `delay` seconds later.
class DelayDisable : public engine::Component {
public:
    static void Describe(engine::Schema<DelayDisable>& schema);

    /// With a shot, which may be null, the effect faces along the normal of its last hit and shows its shot mark.
    /// Playing again starts the delay afresh.
    virtual void PlayEff(engine::Vec3 position, const ShootData* shootData, bool local);
    /// Plays where it stands.
    void PlayEffOnly();
    virtual void StopEff();

    float delay = 0;
    /// The depth at which it plays while `EnableZ` is set.
    float z = 0;
    bool EnableZ = true;
    bool isPlaying = false;
    /// It came from `ObjectPools`, and goes back there when stopped.
    bool usePool = false;

private:
    void Place(engine::Vec3 position, const ShootData* shootData, bool local);

    engine::Ref<engine::Object> shotMark;
    std::vector<engine::Ref<engine::ParticleSystem>> mPs;
    /// A fire that its user has hung on a monster: playing does not move it, and stopping takes it off.
    bool isZombieFire = false;
};
