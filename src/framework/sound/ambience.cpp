/*
 * Asks the saved sound switch on every update, so a source that was stopped starts again once the
 * sound is back on.
 */
#include "framework/sound/ambience.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"

void Ambience::Update() {
    const auto source = GetComponent<engine::AudioSource>();
    if (!SoundController::IsSoundOn()) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}
