/*
 * Prepares one effect for each arrow state ahead of time, then plays or stops it by state. Nothing
 * can be played until preLoadWhenArrowOK has succeeded, and after ClearAll it has to run again.
 */
#include "gameplay/shooting/arrow_effect_manager.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/arrow_fx_delay.h"

using engine::Ref;

void ArrowEffectManager::preLoadWhenArrowOK() {
    if (isPreloadFinshed) return;
    const auto prefab = ResLoaderMgr::Instance().Load("Prefabs/Effect/Arrow_Effect_Trail");
    // Checking the template first makes the component lookup on its copies below dependable. On
    // failure isPreloadFinshed stays false, so the next call tries again.
    if (!prefab || !prefab->GetComponent<DelayDisable>()) return;
    for (const ArrowState state : {ArrowState::fly, ArrowState::hit}) {
        arrowFxCached[state] = engine::Instantiate(prefab)->GetComponent<DelayDisable>();
        stopArrowFx(state);
    }
    isPreloadFinshed = true;
}

void ArrowEffectManager::playArrowFx(ArrowState state, Ref<engine::Transform> parent, engine::Vec3 offset) {
    // Looking up a state that has not been loaded adds a null entry, which is why ClearAll tests
    // each effect.
    const Ref<DelayDisable> effect = arrowFxCached[state];
    if (!effect) {
        engine::Log::Error("playArrowFx arrowFxCached is not has DelayDisable state={}",
                           state == ArrowState::fly ? "fly" : "hit");
        return;
    }
    if (const auto trail = effect.As<ArrowFxDelay>()) trail->PlayEff(parent);
    if (state == ArrowState::fly) {
        // Follows PlayEff because that moves the effect under its new parent, to which this
        // rotation is relative.
        effect->GetTransform()->SetLocalRotation({});
        effect->GetTransform()->LookAt(-offset);
    }
}

void ArrowEffectManager::stopArrowFx(ArrowState state) {
    if (const Ref<DelayDisable> effect = arrowFxCached[state]) effect->StopEff();
}

void ArrowEffectManager::ClearAll() {
    for (const auto& [state, effect] : arrowFxCached) {
        if (effect) engine::Destroy(effect->GetObject());
    }
    arrowFxCached.clear();
    isPreloadFinshed = false;
}
