#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The login panel: a loading mark while start-up runs, then the button. A new player's tap starts the first stage,
/// and any other player's runs `login`.
class SplashView : public engine::Component {
public:
    static void Describe(engine::Schema<SplashView>& schema);

    /// Makes the panels that last the run, and offers the button a second later.
    void showLogin();
    /// Makes the loading screen, the quit dialog and the pause panel, which last the run, once.
    void InitQuitView();
    /// Whether a tap is taken. The first one that is switches this off.
    void SwitchBtn(bool enabled) { btnEnabled = enabled; }
    /// Takes the loading mark away for good: start-up has stopped at the error panel.
    void StopLoading();

    void OnCreate() override;

    std::function<void()> login;

private:
    void delayTakePlace();
    void LoginBtn();
    void OnEnter();

    engine::Ref<engine::Button> btn;
    /// Pulses once as the button appears.
    engine::Ref<engine::Image> enter;
    engine::Ref<engine::Object> goLoading;
    engine::Ref<engine::Object> FX;

    bool btnEnabled = false;
    bool createdQuitView = false;
};
