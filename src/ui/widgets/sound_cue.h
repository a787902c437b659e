#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets the clips and buttons on and below its node play an effect by name. Unlike an audio source, it heeds the
/// player's sound switch.
class SoundCue : public engine::Component {
public:
    static void Describe(engine::Schema<SoundCue>& schema);

    void PlaySound(const std::string& name);
};
