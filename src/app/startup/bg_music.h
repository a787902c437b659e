#pragma once

#include "engine/scene/component.h"
#include "framework/state_dispatchers.h"

/// Picks the music when a level change or a mute change is reported.
class BGMusic : public engine::Component, public QV::FSM::IGameState {
public:
    void OnLevelChanged(const QV::FSM::StateParam<QV::FSM::GameState>& param) override;
    void OnMuteChanged(const QV::FSM::StateParam<QV::FSM::GameState>& param) override;
};
