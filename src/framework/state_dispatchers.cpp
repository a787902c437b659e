/*
 * Tells registered receivers about changes of the game's and the device's state, in the order in
 * which they registered. Each machine stores the new state, puts the old and the new one into a
 * parameter, and calls the receiver's method for that state.
 */
#include "framework/state_dispatchers.h"

#include <utility>

namespace QV::FSM {

// A null is ignored, and a receiver that registers twice is called twice.
void GamePlayFSM::registerStateReceiver(IGameState* Listener) {
    if (Listener) Owner.push_back(Listener);
}

void GamePlayFSM::handleStateChg(StateParam<GameState> param, GameState NowState) {
    // The new state is stored before any receiver is called.
    param.prevGameState = std::exchange(mNowState, NowState);
    param.NowGameState = NowState;
    // Runs over a copy, so a receiver may register another one during its call; the newcomer first
    // hears of the next change.
    for (IGameState* receiver : std::vector(Owner)) {
        switch (NowState) {
            case GameState::Logined: receiver->OnLogin(param); break;
            case GameState::MuteChanged: receiver->OnMuteChanged(param); break;
            case GameState::LevelChanged:
                receiver->OnLevelChanged(param);
                // Given a pointer, `any_cast` returns null instead of throwing when `obj` holds
                // something else, and the scenes then stay as they were.
                if (const auto* change = std::any_cast<LevelChanged>(&param.obj)) {
                    lastScene = change->curLevel;
                    curScene = change->targetLevel;
                }
                break;
            default: break;
        }
    }
}

void DeviceFSM::registerStateReceiver(IDeviceState* Listener) {
    if (Listener) Owner.push_back(Listener);
}

void DeviceFSM::handleStateChg(DeviceState NowState) {
    const StateParam<DeviceState> param{std::exchange(mNowState, NowState), NowState, {}};
    for (IDeviceState* receiver : std::vector(Owner)) {
        switch (NowState) {
            case DeviceState::GameLaunched: receiver->OnGameLaunched(param); break;
            case DeviceState::GamePaused: receiver->OnPaused(param); break;
            case DeviceState::GameResume: receiver->OnResume(param); break;
            case DeviceState::GameQuit: receiver->OnQuit(param); break;
            // `None` is stored like any other state, but no receiver is told.
            case DeviceState::None: break;
        }
    }
}

}  // namespace QV::FSM
