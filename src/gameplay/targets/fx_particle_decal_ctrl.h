#pragma once

#include "engine/render/gradient.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

/// Takes a decal through a gradient each time it is shown, and then hides it.
class FxParticleDecalCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<FxParticleDecalCtrl>& schema);

    void OnEnable() override;
    void Update() override;

private:
    engine::Gradient Color;
    /// The seconds that it lasts.
    float TimeMultiplier = 10;
    engine::Ref<engine::SpriteRenderer> spriteRender;

    float startTime = 0;
};
