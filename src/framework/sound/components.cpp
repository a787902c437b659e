#include "framework/sound/components.h"

#include "engine/scene/scene.h"
#include "framework/sound/audio_player.h"
#include "framework/sound/sound_controller.h"

void RegisterSoundComponents() {
    engine::RegisterComponents<AudioPlayer, SoundController>();
}
