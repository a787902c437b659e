/*
 * Remembers the level that a change carries, if the parameter holds one, and announces ShootRate
 * whether it does or not.
 */
#include "framework/framerate_controller.h"

void FramerateController::OnInit(int savePowerRate, int frameRate) {
    UIRate = savePowerRate;
    ShootRate = frameRate;
}

void FramerateController::OnLevelChanged(const QV::FSM::StateParam<QV::FSM::GameState>& param) {
    if (const auto* change = std::any_cast<QV::FSM::LevelChanged>(&param.obj)) preScene = change->curLevel;
    targetRateAnnounced(ShootRate);
}
