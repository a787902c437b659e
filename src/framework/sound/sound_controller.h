#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

/// Plays the audio sources below it by their objects' names, and answers for the saved sound switch.
class SoundController : public engine::Component {
public:
    /// The last one created. It tests false once its scene has gone.
    static engine::Ref<SoundController> instance() { return _instance; }

    /// The switch lives in the save file, so these need no instance.
    static bool IsSoundOn();
    /// Saves at once.
    static void SetSoundOn(bool on);

    /// Does nothing while the sound is off, or while that source is playing. An unknown name is logged.
    void Play(const std::string& soundName, float delaySecs = 0);
    void Stop(const std::string& soundName);

    void OnCreate() override { _instance = this; }
    void Start() override;

private:
    static inline engine::Ref<SoundController> _instance;

    std::map<std::string, engine::Ref<engine::AudioSource>> sounds;
};
