/*
 * Adds a trail to a timed effect by switching its object and renderer together. Both ways of
 * playing show the trail first, so the object is active when the effect starts.
 */
#include "gameplay/shooting/arrow_fx_delay.h"

#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/scene_utils.h"

void ArrowFxDelay::Describe(engine::Schema<ArrowFxDelay>& schema) {
    schema.Inherit<DelayDisable>().Field("mRenderer", &ArrowFxDelay::mRenderer);
}

void ArrowFxDelay::PlayEff(engine::Ref<engine::Transform> parent) {
    SceneUtils::AddChild(GetObject(), parent);
    ShowTrail(true);
    PlayEffOnly();
}

void ArrowFxDelay::PlayEff(engine::Vec3 position, const ShootData* shootData, bool /*local*/) {
    ShowTrail(true);
    DelayDisable::PlayEff(position, shootData, false);
}

void ArrowFxDelay::StopEff() {
    // The base class stops the effect while its object is still active; hiding comes last.
    DelayDisable::StopEff();
    ShowTrail(false);
}

void ArrowFxDelay::ShowTrail(bool shown) {
    GetObject()->SetActive(shown);
    if (mRenderer) mRenderer->SetEnabled(shown);
}
