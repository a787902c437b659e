#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets clip events and buttons play sounds.
class AudioPlayer : public engine::Component {
public:
    static void Describe(engine::Schema<AudioPlayer>& schema);

    void PlaySoundfxOnce(const std::string& audioName);
    void PlaySoundfxLoop(const std::string& audioName);
    /// Starts the menu music.
    void PlayBGM();
};
