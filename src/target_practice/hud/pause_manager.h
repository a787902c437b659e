#pragma once

#include "engine/scene/component.h"

/// Makes the button beside it the quit button of a target-practice level.
class PauseManager : public engine::Component {
public:
    /// Asks for the quit dialog.
    void QuitGame();

    void OnCreate() override;
};
