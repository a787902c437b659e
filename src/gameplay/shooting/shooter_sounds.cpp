// The sounds of aiming. The shooter keeps the channel of each, to stop it when the aim ends.

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/shooting/shooter.h"

using namespace engine;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

/// Gives the clip's length; 0 when nothing was started.
float Shooter::StartTrackedSound(SoundEnum se, bool loop) {
    // An entry in trackDic means the sound still counts as running. A second request then starts
    // nothing and gives 0, which also keeps the callers from scheduling another stop.
    if (trackDic.contains(se)) return 0;

    const float seconds = SoundManager::Instance().getSoundTime(static_cast<int>(se));
    // A clip without a length leaves no entry, so the same sound can be asked for again later.
    if (seconds > 0) trackDic[se] = SoundManager::Instance().PlaySoundfx(se, loop);
    return seconds;
}

void Shooter::playSoundFx(SoundEnum se, bool loop) {
    // Drops a start that PlaySoundFx has delayed and that is still waiting, or it would come in
    // after this one.
    corSoundFx.Stop();
    const float seconds = StartTrackedSound(se, loop);
    // The stop is set for one clip length even when `loop` is true.
    if (seconds > 0) Tween::Delay(this, seconds, [this, se] { stopSoundFx(se); });
}

void Shooter::stopSoundFx(SoundEnum se) {
    // Taking the entry out hands over the channel and frees the sound for a new start in one step.
    // A second stop finds nothing and does nothing.
    if (const auto tracked = trackDic.extract(se)) SoundManager::Instance().Stop(tracked.mapped());
}

void Shooter::PlaySoundFx(SoundEnum se, bool loop, float delaySecs) {
    corSoundFx = StartRoutine(PlaySoundLater(se, loop, delaySecs));
}

Routine Shooter::PlaySoundLater(SoundEnum se, bool loop, float delaySecs) {
    co_await Seconds(delaySecs);
    playSoundFx(se, loop);
}

void Shooter::playSoundRandom(SoundEnum se, bool loop) {
    const float seconds = StartTrackedSound(se, loop);
    // The entry of SE_BINGOLINE outlives its clip, and until it goes StartTrackedSound turns the
    // sound away. A clip of 3 seconds therefore blocks a repeat for 3.5 to 5.5 seconds.
    if (seconds > 0) Tween::Delay(this, seconds + Random::Range(0.5f, 2.5f), [this] { stopSoundRandom(); });
}

void Shooter::stopSoundRandom() {
    stopSoundFx(SoundEnum::SE_BINGOLINE);
}

void Shooter::playShootSound() {
    static const std::vector kSounds{SoundEnum::SE_SHOOT1, SoundEnum::SE_SHOOT2, SoundEnum::SE_SHOOT3};
    // Shots are not entered in trackDic, so they may overlap and StopAimSounds does not cut them
    // off.
    SoundManager::Instance().PlaySoundfx(Random::Pick(kSounds), false);
}

void Shooter::StopAimSounds() {
    stopSoundFx(SoundEnum::SE_READYBREATH);
    stopSoundFx(SoundEnum::SE_BINGOLINE);
}
