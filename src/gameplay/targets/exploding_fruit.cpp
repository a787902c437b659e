/*
 * Bursts on a hit through the base class, or falls whole through FallDown. Falling leaves the
 * burst's flag alone, so a fallen fruit still bursts when it is hit. The base's Explode calls
 * Splash, and only when a splash effect is set.
 */
#include "gameplay/targets/exploding_fruit.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

void ExplodingFruit::Describe(engine::Schema<ExplodingFruit>& schema) {
    schema.Inherit<BurstingTarget>()
        .Field("ExtraCollider", &ExplodingFruit::ExtraCollider)
        .Field("ExtraBody", &ExplodingFruit::ExtraBody)
        .Field("goldCollison", &ExplodingFruit::goldCollison);
}

void ExplodingFruit::OnCreate() {
    BurstingTarget::OnCreate();
    if (goldCollison) goldCollison->SetPosition(engine::kZero);
}

float ExplodingFruit::hit(ShootResult&, ShootData&, int) {
    // After the first burst this does nothing until Reset, but the same 10 seconds are returned.
    ExplodeAwayFromPlayer();
    return kDebrisSeconds;
}

void ExplodingFruit::FallDown() {
    if (!ExtraBody || ExtraCollider.empty()) return;
    Breakage::EnableAll(ExtraCollider);
    Breakage::LetFall(ExtraBody);
}

void ExplodingFruit::Splash(engine::Object& effect) {
    effect.GetTransform()->SetRotation({});
    effect.GetTransform()->SetPosition(GetTransform()->Position());
    if (const auto particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
}
