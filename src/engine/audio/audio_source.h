#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, by the real clock and with or without a sound device. Disabling it, or deactivating or
/// destroying its object, stops it.
///
///     AudioSource: {clip: Sound/gas_loop, loop: true, volume: 0.8, pitch: 1, playOnEnable: false}
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts from the beginning, also when already playing. Does nothing without a clip, or when disabled or inactive.
    void Play() { PlayDelayed(0); }
    /// The source counts as playing during the delay.
    void PlayDelayed(float seconds);
    void Stop();
    bool IsPlaying() const;

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing; 1 is the clip's own.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFieldAnimated() override { ApplySettings(); }

private:
    Routine SoundWhenDue();
    /// Seconds into the clip, counting on through loops.
    double Position() const;
    void ApplySettings();

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnEnable = false;

    bool playing = false;
    /// The clip has run on from `markPosition` with `settings` since the listener's clock showed `markTime`.
    AudioDevice::Settings settings;
    double markTime = 0;
    double markPosition = 0;
    AudioDevice::Voice voice = 0;
    RoutineHandle delayedStart;
};

}  // namespace engine
