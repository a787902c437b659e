/*
 * Plays clips on a fixed set of audio sources and moves their volumes over time. Each channel has
 * a fade: an old and a new volume, a start time and a length. Starting a clip or setting a volume
 * writes the fade, and `Update` works out the volume of each playing channel from it. A volume set
 * on a source without its fade would therefore be overwritten at the next update.
 */
#include "framework/sound/sound_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace QV::Sound {
namespace {

constexpr int kChannels = SoundEngine::AUDIO_SOURCE_MAX_COUNT;
// With eight channels this is (1 << 8) - 1 = 255, which is bits 0 to 7.
constexpr int kEveryChannel = (1 << kChannels) - 1;
// Takes the place of a fade time of zero or less, because `Update` divides by the time.
constexpr float kShortestFade = 0.00001f;

bool InMask(int channel, int mask) {
    // The shift binds tighter than the `&`: for mask 254, channel 0 gives 0 and channel 3 gives 1.
    return (mask >> channel & 1) != 0;
}

}  // namespace

void SoundEngine::OnAwake() {
    for (auto& source : sources) source = GetObject()->AddComponent<engine::AudioSource>();
    HangUnderGlobal();
    if (const auto camera = engine::FindWithTag("MainCamera")) {
        GetTransform()->SetPosition(camera->GetTransform()->Position());
    }
    // Equal old and new volumes make a flat fade, which gives 1 whatever the clock says.
    oldVolume.fill(1);
    newVolume.fill(1);
    transitionTime.fill(kShortestFade);
}

void SoundEngine::Update() {
    for (int channel = 0; channel < kChannels; ++channel) {
        engine::AudioSource& source = *sources[channel];
        if (!source.IsPlaying()) continue;

        // A fade from 1 to 0 that began at 10 and takes 2 seconds has a progress of 0.75 at 11.5,
        // so the volume is 0.25. The clamp holds the new volume once the time is over.
        const float progress = (engine::Time::Now() - transitionStart[channel]) / transitionTime[channel];
        const float volume = std::lerp(oldVolume[channel], newVolume[channel], std::clamp(progress, 0.0f, 1.0f));
        if (volume != source.Volume()) source.SetVolume(volume);
        // Both tests are needed: a fade up from 0 also starts at volume 0 and must go on, and a
        // fade down must reach 0 before it stops.
        if (newVolume[channel] <= 0 && volume <= 0) source.Stop();
    }
}

int SoundEngine::PlayClip(const Clip& clip, int mask, bool loop, float volume) {
    const int channel = FindIdle(mask);
    if (channel >= 0) StartChannel(channel, clip, loop, volume);
    return channel;
}

int SoundEngine::PlayClipForce(const Clip& clip, int mask, bool loop, float volume) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!InMask(channel, mask)) continue;
        StartChannel(channel, clip, loop, volume);
        return channel;
    }
    // Reached only when the mask holds no channel, since a busy one is taken too.
    return -1;
}

int SoundEngine::PlayClip(const Clip& clip, bool loop) {
    return PlayClip(clip, kEveryChannel, loop, 1);
}

int SoundEngine::PlayClip(const Clip& clip, bool loop, float time) {
    const int channel = FindIdle(kEveryChannel);
    if (channel < 0) return -1;
    // This order matters: `StartChannel` leaves a flat fade at the channel's present volume, and
    // the next call turns it into a fade towards 1. The other way round, the flat fade would wipe
    // out the rising one.
    StartChannel(channel, clip, loop, sources[channel]->Volume());
    SetVolume(channel, 1, time);
    return channel;
}

void SoundEngine::SetVolume(int channel, float volume) {
    // `at` throws for a number that is no channel. Setting both ends of the fade to one volume
    // also cancels a fade that is still running.
    sources.at(channel)->SetVolume(volume);
    oldVolume[channel] = volume;
    newVolume[channel] = volume;
}

void SoundEngine::SetVolume(int channel, float volume, float time) {
    // Starts from the volume reached so far, so a new fade can replace a running one without a
    // jump.
    oldVolume.at(channel) = sources.at(channel)->Volume();
    newVolume[channel] = volume;
    transitionStart[channel] = engine::Time::Now();
    transitionTime[channel] = std::max(time, kShortestFade);
}

void SoundEngine::SetVolume(const Clip& clip, float volume) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (sources[channel]->Clip() == clip) SetVolume(channel, volume);
    }
}

void SoundEngine::SetVolume(const Clip& clip, float volume, float time) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (sources[channel]->Clip() == clip) SetVolume(channel, volume, time);
    }
}

bool SoundEngine::IsPlaying(const std::string& name, int mask) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (InMask(channel, mask) && Plays(channel, name)) return true;
    }
    return false;
}

void SoundEngine::StopClip(const Clip& clip) {
    for (const auto& source : sources) {
        // Compares the clip itself, where `Stop` compares names among the playing channels only.
        if (source->Clip() == clip) source->Stop();
    }
}

void SoundEngine::Stop(const std::string& clipName) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Plays(channel, clipName)) StopChannel(channel);
    }
}

void SoundEngine::StopChannel(int channel) {
    if (channel >= 0 && channel < kChannels) sources[channel]->Stop();
}

void SoundEngine::StopAllExcept(int mask) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!InMask(channel, mask)) StopChannel(channel);
    }
}

int SoundEngine::FindIdle(int mask) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (InMask(channel, mask) && !sources[channel]->IsPlaying()) return channel;
    }
    return -1;
}

void SoundEngine::StartChannel(int channel, const Clip& clip, bool loop, float volume) {
    // The volume comes first: the device would let the first moment out at the old one.
    sources[channel]->SetClip(clip);
    sources[channel]->SetLoop(loop);
    // Also drops the fade that the channel's last sound left behind.
    SetVolume(channel, volume);
    sources[channel]->Play();
}

bool SoundEngine::Plays(int channel, const std::string& name) const {
    // The playing test comes first, so that the clip of an idle channel, which may have none, is
    // not looked into.
    return sources[channel]->IsPlaying() && sources[channel]->Clip()->name == name;
}

}  // namespace QV::Sound
