/*
 * Creates a splinter effect from a prefab and lets it clean up after itself. The static
 * `WoodBreakEffect` places and scales the object, then calls `Explode` on its controller. That
 * scatters the pieces which `OnCreate` recorded and starts the timer that destroys the object.
 */
#include "gameplay/targets/wood_break_effect_controller.h"

#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"

namespace {

constexpr float kLifeSeconds = 2;

}  // namespace

void WoodBreakEffectController::WoodBreakEffect(float defaultForce, engine::Vec3 pos, float woodScale) {
    const auto effect = nudra::Utils::CreateGameObjectWithName("Prefabs/Effect/WoodBreakEffect", nullptr, pos);
    if (!effect) return;
    effect->GetTransform()->SetLocalScale(engine::kOne * woodScale);
    if (const auto controller = effect->GetComponent<WoodBreakEffectController>()) controller->Explode(defaultForce);
}

void WoodBreakEffectController::OnCreate() {
    splinters.Record(GetObject());
}

void WoodBreakEffectController::Explode(float force) {
    splinters.Scatter(kSplinterScatter, force, GetObject());
    // The lifetime counts from the explosion, not from the object's creation.
    CallLater(kLifeSeconds, [this] { DestoryGO(); });
}

void WoodBreakEffectController::DestoryGO() {
    engine::Destroy(GetObject());
}
