#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

/// Blows the particles on and under its node along with the wind, once. Those emitted later are left alone.
class WindEffect : public engine::Component {
public:
    static constexpr float REV_WIND_FORCE = 2;

    void OnCreate() override;
    void Start() override;

private:
    engine::Routine Blow();

    std::vector<engine::Ref<engine::ParticleSystem>> windParticles;
};
