#pragma once

#include "engine/scene/component.h"

/// Starts the social service for a scene that is played without the start-up object.
class SocialSdkManager : public engine::Component {
public:
    /// Game time stands still while the service covers the game.
    static void OnAppHidden(bool isGameShown);

    void OnCreate() override;

private:
    static void OnInitialized();
};
