#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// The panel at which start-up stops when the game's files cannot be put in place. Its one button ends the game.
class ErrorView : public engine::Component {
public:
    static void Describe(engine::Schema<ErrorView>& schema);

    static void Show();

    void Start() override;

private:
    void shutdown();

    engine::Ref<engine::Button> btn_close;
};
