#pragma once

#include "engine/scene/component.h"

/// Keeps the audio source beside it playing for as long as the sound is switched on. It takes no channel from the
/// `SoundManager`, and ends with its object.
class Ambience : public engine::Component {
public:
    void Update() override;
};
