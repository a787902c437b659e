/*
 * Hands each call to the shared `SoundManager`, which checks the muting and loads the clip, so
 * nothing here tells the caller whether a sound started.
 */
#include "framework/sound/audio_player.h"

#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"

using QV::Sound::MuteType;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

void AudioPlayer::Describe(engine::Schema<AudioPlayer>& schema) {
    schema.Method("PlaySoundfxOnce", &AudioPlayer::PlaySoundfxOnce)
        .Method("PlaySoundfxLoop", &AudioPlayer::PlaySoundfxLoop)
        .Method("PlayBGM", &AudioPlayer::PlayBGM);
}

void AudioPlayer::PlaySoundfxOnce(const std::string& audioName) {
    SoundManager::Instance().Play(audioName, MuteType::SoundEff, false, 1);
}

// No channel comes back, so a loop is ended by its clip's name, with `SoundManager::Stop`.
void AudioPlayer::PlaySoundfxLoop(const std::string& audioName) {
    SoundManager::Instance().Play(audioName, MuteType::SoundEff, true, 1);
}

void AudioPlayer::PlayBGM() {
    SoundManager::Instance().PlayBGM(static_cast<int>(SoundEnum::BGM_LOBBY), true);
}
