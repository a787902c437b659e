#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Two rings that turn against each other.
class LoadingUI : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingUI>& schema);

    /// Sets `tapToStart` blinking.
    void OnLoaded();

    void Update() override;

private:
    engine::Ref<engine::Transform> annular_big, annular_small;
    engine::Ref<engine::Text> tapToStart;
};
