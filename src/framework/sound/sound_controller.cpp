/*
 * Collects the audio sources below its object into a map by name, once, in `Start`, and plays or
 * stops them from there. The sound switch is not kept here but read and written through
 * `SoundData`.
 */
#include "framework/sound/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_data.h"

bool SoundController::IsSoundOn() {
    return QV::Sound::SoundData::OfGame().IsSoundOn();
}

void SoundController::SetSoundOn(bool on) {
    QV::Sound::SoundData::OfGame().SetSoundOn(on);
}

void SoundController::Start() {
    for (const auto& source : GetComponentsInChildren<engine::AudioSource>()) {
        // `emplace` keeps the first source of a name, so a second one cannot be reached through
        // the map.
        const bool added = sounds.emplace(source->Name(), source).second;
        if (!added) engine::Log::Error("A second sound of this name: {}", source->Path());
    }
}

// Until `Start` has run, the map is empty and a name is logged as unknown.
void SoundController::Play(const std::string& soundName, float delaySecs) {
    if (!IsSoundOn()) return;
    const auto found = sounds.find(soundName);
    if (found == sounds.end()) {
        engine::Log::Error("Cant get sound: {}", soundName);
    } else if (!found->second->IsPlaying()) {
        found->second->PlayDelayed(delaySecs);
    }
}

void SoundController::Stop(const std::string& soundName) {
    const auto found = sounds.find(soundName);
    if (found != sounds.end() && found->second) found->second->Stop();
}
