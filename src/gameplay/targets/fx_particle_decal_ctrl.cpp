/*
 * Colours the decal by its age and switches the object off at the end; showing it again restarts
 * the clock in OnEnable.
 */
#include "gameplay/targets/fx_particle_decal_ctrl.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

void FxParticleDecalCtrl::Describe(engine::Schema<FxParticleDecalCtrl>& schema) {
    schema.Field("Color", &FxParticleDecalCtrl::Color)
        .Field("TimeMultiplier", &FxParticleDecalCtrl::TimeMultiplier)
        .Field("spriteRender", &FxParticleDecalCtrl::spriteRender);
}

void FxParticleDecalCtrl::OnEnable() {
    startTime = engine::Time::Now();
}

void FxParticleDecalCtrl::Update() {
    const float age = engine::Time::Now() - startTime;
    const bool over = age >= TimeMultiplier;
    // At the default 10 seconds, an age of 2.5 reads the gradient at 0.25. A TimeMultiplier of
    // zero is over at once, so nothing is divided by it.
    if (spriteRender) spriteRender->SetColor(over ? engine::kWhite : Color.Evaluate(age / TimeMultiplier));
    if (over) GetObject()->SetActive(false);
}
