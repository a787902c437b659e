#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// The title screen that the main panel's back button puts in that panel's place.
class GameMainPanel : public engine::Component {
public:
    static void Describe(engine::Schema<GameMainPanel>& schema);

    /// Brings back what was hidden, and closes.
    void OnLogin();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    /// The opener sets these to what it has hidden: the main panel, and the root of its 3D weapons if it has one.
    engine::Ref<engine::Object> praMainPanel, weaponView;

private:
    engine::Ref<engine::Button> btnLogin;
    engine::Ref<engine::Object> FX;

    engine::Ref<engine::Object> goFx;
};
