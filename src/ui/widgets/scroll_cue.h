#pragma once

#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

/// Shows `cue` while the vertical list that it watches holds more below its viewport than the viewport shows, so
/// that a player sees that the list goes on, and hides it once the list's end is in sight. The node that carries it
/// must stay active.
class ScrollCue : public engine::Component {
public:
    static void Describe(engine::Schema<ScrollCue>& schema);

    void LateUpdate() override;

private:
    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Object> cue;
};
