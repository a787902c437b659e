#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The player's ears. Sounds have no position, so the component only marks the camera; what is heard at all is set
/// here for the whole game.
class AudioListener : public Component {
public:
    /// From 0 to 1, over all sources.
    static float Volume();
    static void SetVolume(float volume);

    /// While paused, every sound holds its place and still counts as playing.
    static bool Paused();
    static void SetPaused(bool paused);

    /// The clock by which sounds play: the real clock less all pauses.
    static double Clock();
};

}  // namespace engine
