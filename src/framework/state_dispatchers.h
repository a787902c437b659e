#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/singleton.h"

// Neither dispatcher checks transitions. Receivers stay for the run and are called in the order of registration.
namespace QV::FSM {

enum class GameState { None = 1, Logined, Logout, MuteChanged, LevelChanged, Init, ReLogIn };
enum class DeviceState { None = 1, GameLaunched, GamePaused, GameResume, GameQuit };

template <class T>
struct StateParam {
    T prevGameState = T::None;
    T NowGameState = T::None;
    /// A `LevelChanged` for a level change, the mute mask as `std::int16_t` for a mute change.
    std::any obj;
};

struct LevelChanged {
    std::string curLevel;
    std::string targetLevel;
};

class IGameState {
public:
    virtual void OnLogin(const StateParam<GameState>& /*param*/) {}
    virtual void OnLevelChanged(const StateParam<GameState>& /*param*/) {}
    virtual void OnMuteChanged(const StateParam<GameState>& /*param*/) {}

protected:
    ~IGameState() = default;
};

class IDeviceState {
public:
    virtual void OnGameLaunched(const StateParam<DeviceState>& /*param*/) {}
    virtual void OnPaused(const StateParam<DeviceState>& /*param*/) {}
    virtual void OnResume(const StateParam<DeviceState>& /*param*/) {}
    virtual void OnQuit(const StateParam<DeviceState>& /*param*/) {}

protected:
    ~IDeviceState() = default;
};

/// Tells its receivers of login, mute and level changes, and remembers the scene of the last level change.
class GamePlayFSM : public Singleton<GamePlayFSM> {
public:
    void registerStateReceiver(IGameState* Listener);
    void handleStateChg(StateParam<GameState> param, GameState NowState);

    /// No state that is reported makes it true.
    bool InitOK() const { return false; }
    const std::string& LastScene() const { return lastScene; }
    const std::string& CurScene() const { return curScene; }

private:
    GameState mNowState = GameState::None;
    std::vector<IGameState*> Owner;
    std::string lastScene;
    std::string curScene = "Splash";
};

/// Tells its receivers of pause, resume and quit.
class DeviceFSM : public Singleton<DeviceFSM> {
public:
    void registerStateReceiver(IDeviceState* Listener);
    void handleStateChg(DeviceState NowState);

private:
    DeviceState mNowState = DeviceState::None;
    std::vector<IDeviceState*> Owner;
};

}  // namespace QV::FSM
