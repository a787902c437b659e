#pragma once

#include "gameplay/shooting/delay_disable.h"

namespace engine {
class TrailRenderer;
}

/// A timed effect with a trail. It is hidden while stopped.
class ArrowFxDelay : public DelayDisable {
public:
    static void Describe(engine::Schema<ArrowFxDelay>& schema);

    void PlayEff(engine::Ref<engine::Transform> parent);
    /// The position is always taken in the world.
    void PlayEff(engine::Vec3 position, const ShootData* shootData, bool local) override;
    void StopEff() override;

private:
    void ShowTrail(bool shown);

    engine::Ref<engine::TrailRenderer> mRenderer;
};
