#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/component_singletons.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QV::Sound {

/// Eight channels with their volumes and fades. In a mask, bit i stands for channel i. A call that plays returns the
/// channel it took, or -1. Fades run on the game clock, and a channel that has faded to 0 stops.
class SoundEngine : public MonoSingleton<SoundEngine> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int AUDIO_SOURCE_MAX_COUNT = 8;

    /// Takes the lowest idle channel of the mask.
    int PlayClip(const Clip& clip, int mask, bool loop, float volume);
    /// Takes the lowest channel of the mask, and cuts off what it plays.
    int PlayClipForce(const Clip& clip, int mask, bool loop, float volume);
    /// Takes the lowest idle channel of all, at full volume.
    int PlayClip(const Clip& clip, bool loop);
    /// The same, but it fades up from the volume that the channel last had.
    int PlayClip(const Clip& clip, bool loop, float time);

    void SetVolume(int channel, float volume);
    void SetVolume(int channel, float volume, float time);
    void SetVolume(const Clip& clip, float volume);
    void SetVolume(const Clip& clip, float volume, float time);

    /// True when any channel of the mask is playing a clip of that name.
    bool IsPlaying(const std::string& name, int mask) const;

    void StopClip(const Clip& clip);
    void Stop(const std::string& clipName);
    /// A number that is no channel is ignored.
    void StopChannel(int channel);
    void StopAllExcept(int mask);

    void Update() override;

private:
    template <class T>
    using PerChannel = std::array<T, AUDIO_SOURCE_MAX_COUNT>;

    void OnAwake() override;

    int FindIdle(int mask) const;
    void StartChannel(int channel, const Clip& clip, bool loop, float volume);
    bool Plays(int channel, const std::string& name) const;

    PerChannel<engine::Ref<engine::AudioSource>> sources;
    PerChannel<float> oldVolume{};
    PerChannel<float> newVolume{};
    PerChannel<float> transitionStart{};
    PerChannel<float> transitionTime{};
};

}  // namespace QV::Sound
