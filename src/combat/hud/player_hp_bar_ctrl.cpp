/*
 * Moves the first bar to the new value at once and lets Update draw the second one after it.
 */
#include "combat/hud/player_hp_bar_ctrl.h"

#include "engine/scene/scene.h"
#include "engine/ui/slider.h"

namespace {

constexpr float kFullHp = 100;

}  // namespace

void PlayerHpBarCtrl::Describe(engine::Schema<PlayerHpBarCtrl>& schema) {
    schema.Field("playerHpSlider", &PlayerHpBarCtrl::playerHpSlider)
        .Field("interiorSlider", &PlayerHpBarCtrl::interiorSlider)
        .Field("timeTakenDuringLerp", &PlayerHpBarCtrl::timeTakenDuringLerp);
}

void PlayerHpBarCtrl::SetPlayerHp(float curHp) {
    playerHpSlider->SetValue(curHp / kFullHp);
    // Going from 80 to 60, the second bar runs from 0.8 to 0.6. Start and Advance must read the
    // same clock.
    trail.Start(interiorSlider->GetValue(), curHp / kFullHp, engine::Time::PreciseRealNow());
}

void PlayerHpBarCtrl::Update() {
    if (trail.Running()) interiorSlider->SetValue(trail.Advance(engine::Time::PreciseRealNow(), timeTakenDuringLerp));
}
