#pragma once

#include <string>

#include "engine/scene/component.h"

/// Starts the game from its first scene and, once the menus are up, opens a screen in place of their content, as a
/// result panel would, so that a script can play it as the game would show it.
class ScreenStage : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenStage>& schema);

    void Start() override;
    void Update() override;

    std::string screen;
    /// The player's keys when the screen opens; -1 leaves them.
    int keys = -1;
    /// A level-entry dialog opens on this target-practice level, with the map's start; 0 for other screens.
    int level = 0;

private:
    int stepsInMenus = 0;
    bool opened = false;
};
