/*
 * Leads a request for a sound from the mute check through the sound table and the loader to a
 * channel of `SoundEngine`. Calls that return a channel load their clip at once, while `PlayBGM`
 * and `Play` hand the loader a callback that starts the sound. Muting is checked when the call is
 * made and not again when the clip arrives.
 */
#include "framework/sound/sound_manager.h"

#include "engine/core/log.h"
#include "framework/singleton.h"
#include "framework/sound/sound_engine.h"
#include "framework/sound/sound_loader.h"

namespace QV::Sound {

using Loader::ResCacheMode;
using Clip = std::shared_ptr<engine::AudioClip>;

SoundManager& SoundManager::Instance() {
    return Singleton<SoundManager>::Instance();
}

SoundManager::SoundManager(SoundData& data)
    : data(data), loader(SoundLoader::Instance()), soundEngine(SoundEngine::Instance()) {}

void SoundManager::PlayBGM(int id, bool loop) {
    if (IsMuted(MuteType::ALL)) return;
    const auto row = FindRow(id);
    if (!row) return;
    // The row is gone by the time the clip arrives, so its volume is copied into the callback. The
    // manager itself is held by pointer and must still exist then.
    loader.LoadAsync(row->name, ResCacheMode::No_Cache, [this, loop, vol = row->vol](Clip clip, const std::string&) {
        soundEngine->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, vol);
    });
}

int SoundManager::PlaySoundfx(int id, bool loop) {
    if (IsMuted(MuteType::ALL)) return -1;
    const auto row = FindRow(id);
    // Effects go through the cache, so playing one again does not load it again.
    const Clip clip = row ? loader.Load(row->name, ResCacheMode::Cache) : nullptr;
    return clip ? soundEngine->PlayClip(clip, AUDIO_FX_MUSK, loop, row->vol) : -1;
}

int SoundManager::PlaySoundfx(SoundEnum se, bool loop) {
    return se == SoundEnum::None ? -1 : PlaySoundfx(static_cast<int>(se), loop);
}

int SoundManager::FadeInSoundFx(int id, bool loop, float fade) {
    if (IsMuted(MuteType::SoundEff)) return -1;
    const Clip clip = LoadCached(id);
    return clip ? soundEngine->PlayClip(clip, loop, fade) : -1;
}

int SoundManager::FadeInSound(SoundEnum se, bool loop, float fade) {
    return se == SoundEnum::None ? -1 : FadeInSoundFx(static_cast<int>(se), loop, fade);
}

void SoundManager::FadeOutSound(int layer, float fade) {
    // `SetVolume` throws for a number that is no channel. With this check, the -1 of a call that
    // played nothing can be passed straight in.
    if (layer >= 0 && layer < SoundEngine::AUDIO_SOURCE_MAX_COUNT) soundEngine->SetVolume(layer, 0, fade);
}

void SoundManager::Play(const std::string& name, MuteType musk, bool loop, float vol) {
    if (IsMuted(musk)) return;
    loader.LoadAsync(name, ResCacheMode::No_Cache, [this, musk, loop, vol](Clip clip, const std::string&) {
        // `ALL` contains the `SoundEff` bit, so it counts as an effect, and only a plain `BG` gets
        // to the second test. `None` never comes this far, because `IsMuted` is true for it.
        if (MuteTypeCls::check(musk, MuteType::SoundEff)) {
            soundEngine->PlayClip(clip, AUDIO_FX_MUSK, loop, vol);
        } else if (MuteTypeCls::check(musk, MuteType::BG)) {
            soundEngine->PlayClipForce(clip, AUDIO_BGM_MUSK, loop, vol);
        }
    });
}

void SoundManager::Play(SoundEnum name, MuteType musk, bool loop, float vol) {
    Play(ToString(name), musk, loop, vol);
}

void SoundManager::PlayClip(const Clip& clip, bool loop, MuteType flag) {
    if (clip && !IsMuted(flag)) soundEngine->PlayClip(clip, loop);
}

bool SoundManager::IsPlaying(const std::string& name, MuteType) const {
    return soundEngine->IsPlaying(name, AUDIO_FX_MUSK);
}

void SoundManager::StopClip(const std::string& name, MuteType musk) {
    if (musk == MuteType::None) return;
    // The engine's `StopClip` compares clips, not names, so the loader has to turn the name into a
    // clip first.
    loader.LoadAsync(name, ResCacheMode::No_Cache,
                     [this](Clip clip, const std::string&) { soundEngine->StopClip(clip); });
}

// Owners stop their sounds as they are destroyed, when the game is closing and the channels may be gone already.
void SoundManager::Stop(const std::string& name, MuteType musk) {
    if (soundEngine && musk != MuteType::None) soundEngine->Stop(name);
}

void SoundManager::Stop(int layer) {
    if (soundEngine) soundEngine->StopChannel(layer);
}

void SoundManager::StopAll() {
    // An empty mask spares no channel, so the music stops too.
    if (soundEngine) soundEngine->StopAllExcept(0);
}

float SoundManager::getSoundTime(int id) {
    // Loads the clip if the cache does not have it yet, so the first question about a sound can
    // cost a load.
    const Clip clip = LoadCached(id);
    return clip ? clip->Length() : 0;
}

MuteType SoundManager::muteType() const {
    // Read anew for each question, so a changed mask counts from the next sound on. A number
    // outside 0 to 3, such as 5, mutes nothing.
    return MuteTypeCls::FromNumber(data.MuteMask());
}

bool SoundManager::IsMuted(MuteType kinds) const {
    // True only when every kind asked about is muted: with a mask of 2, `SoundEff` is muted and
    // `ALL` is not.
    return MuteTypeCls::check(muteType(), kinds);
}

std::optional<SoundData::Row> SoundManager::FindRow(int id) const {
    auto row = data.FindRow(id);
    if (!row) engine::Log::Warning("The sound table has no row {}", id);
    return row;
}

Clip SoundManager::LoadCached(int id) const {
    const auto row = FindRow(id);
    return row ? loader.Load(row->name, ResCacheMode::Cache) : nullptr;
}

}  // namespace QV::Sound
