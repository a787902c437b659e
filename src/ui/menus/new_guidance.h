#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipPlayer;
}  // namespace engine

/// A tutorial popup: its opening clip, then its close button grows in and its looping hint plays.
class NewGuidance : public engine::Component {
public:
    static void Describe(engine::Schema<NewGuidance>& schema);

    void PlayAni();
    void Close();

    void Start() override;

private:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::ClipPlayer> ani;
};
