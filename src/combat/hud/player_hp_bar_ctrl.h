#pragma once

#include "combat/hud/bar_trail.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
}

/// The player's hit points, full at 100. A second bar trails behind in real time, so also in a frozen game.
class PlayerHpBarCtrl : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerHpBarCtrl>& schema);

    void SetPlayerHp(float curHp);

    void Update() override;

private:
    engine::Ref<engine::Slider> playerHpSlider, interiorSlider;
    float timeTakenDuringLerp = 1;

    BarTrail trail;
};
