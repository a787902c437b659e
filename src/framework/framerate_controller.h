#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/state_dispatchers.h"

/// Keeps the configured frame rates, and remembers the scene that the last level change left.
class FramerateController : public engine::Component, public QV::FSM::IGameState {
public:
    /// The menus play their opening when this is "Splash".
    static inline std::string preScene;

    void OnInit(int savePowerRate, int frameRate);
    void OnLevelChanged(const QV::FSM::StateParam<QV::FSM::GameState>& param) override;

    int UIRate = 0;
    int ShootRate = 0;
    /// Tells a frame-rate overlay the rate to aim for, at each level change.
    engine::Event<int> targetRateAnnounced;
};
