/*
 * Registers three scene components of sound in one call; `SoundEngine` is not among them.
 */
#include "framework/sound/components.h"

#include "engine/scene/scene.h"
#include "framework/sound/ambience.h"
#include "framework/sound/audio_player.h"
#include "framework/sound/sound_controller.h"

void RegisterSoundComponents() {
    engine::RegisterComponents<Ambience, AudioPlayer, SoundController>();
}
