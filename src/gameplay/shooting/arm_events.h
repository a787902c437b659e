#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class ArmController;

namespace engine {
class AudioClip;
}

/// Plays the sounds that an arm's clips ask for by event, while the sound is on.
class AnimatSoundEvent : public engine::Component {
public:
    static void Describe(engine::Schema<AnimatSoundEvent>& schema);

    /// Every one of `soundClips` with that name.
    void AnimSoundEvt(const std::string& soundName);
    /// `sound` is a `SoundEnum`.
    void PlaySound(int sound);
    void PlayFillBulletSound();
    void PlayReloadCrossBow(const std::string& soundName);

private:
    std::vector<std::shared_ptr<engine::AudioClip>> soundClips;
};

/// Hands aiming back to the player when the fill clip of a rifle or shotgun says so.
class OnFillAfterEvent : public engine::Component {
public:
    static void Describe(engine::Schema<OnFillAfterEvent>& schema);

    void OnFillComplete();

private:
    engine::Ref<ArmController> armContrl;
};
