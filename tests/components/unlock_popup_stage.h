#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Starts the game from its first scene and, once the menus are up, opens the older result panel with the flat
/// unlock popup in it: one weapon, or a list of several.
class UnlockPopupStage : public engine::Component {
public:
    static void Describe(engine::Schema<UnlockPopupStage>& schema);

    void Start() override;
    void Update() override;

    std::vector<int> weapons;
    /// The player's dollars when the popup opens; -1 leaves them.
    int dollars = -1;

private:
    int stepsInMenus = 0;
    bool opened = false;
};
