/*
 * Turns two rings in opposite directions on each update.
 */
#include "ui/hud/loading_ui.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {

constexpr float kDegreesPerSecond = 80;

}  // namespace

void LoadingUI::Describe(engine::Schema<LoadingUI>& schema) {
    schema.Field("annular_big", &LoadingUI::annular_big)
        .Field("annular_small", &LoadingUI::annular_small)
        .Field("tapToStart", &LoadingUI::tapToStart);
}

void LoadingUI::Update() {
    // Scaling by the elapsed time keeps the speed independent of the frame rate: a step of 0.5
    // seconds turns each ring by 40 degrees.
    const engine::Vec3 turn = engine::kForward * (kDegreesPerSecond * engine::Time::Delta());
    annular_big->Rotate(turn);
    annular_small->Rotate(-turn);
}

void LoadingUI::OnLoaded() {
    engine::Tween::Alpha(tapToStart, 1, 1).PingPong();
}
