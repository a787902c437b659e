#pragma once

#include "engine/scene/component.h"

/// The root of the menus' scene: it makes the menu root, and with it the mediator, and then sends "ready".
class GameLoaded : public engine::Component {
public:
    void OnCreate() override;
};

/// The same for a scene that holds its menu root already.
class Game : public engine::Component {
public:
    static void loadFinished(engine::Ref<engine::Object> uobj);

    void OnCreate() override;
};
