/*
 * Makes PlaySound known to the schema by name, and hands the effect's name on to the shared sound
 * manager.
 */
#include "ui/widgets/sound_cue.h"

#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"

void SoundCue::Describe(engine::Schema<SoundCue>& schema) {
    schema.Method("PlaySound", &SoundCue::PlaySound);
}

void SoundCue::PlaySound(const std::string& name) {
    QV::Sound::SoundManager::Instance().Play(name);
}
