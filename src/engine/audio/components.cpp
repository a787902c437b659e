/*
 * Registers the listener and the source, the two audio classes here that are components.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace engine {

void RegisterAudioComponents() {
    RegisterComponents<AudioListener, AudioSource>();
}

}  // namespace engine
