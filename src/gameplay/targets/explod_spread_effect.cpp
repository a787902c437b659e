/*
 * Frees a target from its animations and hands its bodies to gravity. A hit and a death both end
 * in FallDownEffect, which keeps no flag, so each call repeats the whole drop. The colliders are
 * switched on before the bodies are let go, so that the bodies have something to land with.
 */
#include "gameplay/targets/explod_spread_effect.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"
#include "gameplay/targets/breakage.h"

namespace {

constexpr float kDebrisSeconds = 10;
constexpr float kNudgeForce = 10;
constexpr float kNudgeHeight = 10;
constexpr float kNudgeRadius = 5;

}  // namespace

void ExplodSpreadEffect::Describe(engine::Schema<ExplodSpreadEffect>& schema) {
    schema.Field("ExtraCollider", &ExplodSpreadEffect::ExtraCollider)
        .Field("ExtraBody", &ExplodSpreadEffect::ExtraBody)
        .Field("Anims", &ExplodSpreadEffect::Anims);
}

float ExplodSpreadEffect::hit(ShootResult&, ShootData&, int) {
    FallDownEffect();
    return kDebrisSeconds;
}

void ExplodSpreadEffect::FallDownEffect() {
    // With either list empty nothing happens, not even the stopping of the animations, though hit
    // still returns 10.
    if (ExtraBody.empty() || ExtraCollider.empty()) return;
    AnimUtility::SafeStop(GetComponent<engine::ClipPlayer>());
    for (const auto& player : Anims) AnimUtility::SafeStop(player);

    Breakage::EnableAll(ExtraCollider);
    for (const auto& body : ExtraBody) Breakage::LetFall(body);
    // A lone body falls without the nudge.
    if (const auto first = ExtraBody.front(); first && ExtraBody.size() > 1) {
        first->AddExplosionForce(kNudgeForce, first->GetTransform()->Position() + engine::kUp * kNudgeHeight,
                                 kNudgeRadius);
    }
}
