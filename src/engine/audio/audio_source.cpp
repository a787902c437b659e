/*
 * Works out how far a clip has played from the listener's clock and tells the device what to
 * sound. The state is a mark, a clock time with a position in the clip, from which the position
 * grows at the pitch in force. Whatever changes the settings goes through ApplySettings, which
 * moves the mark first, so that time already played keeps its old speed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !Enabled() || !GetObject()->ActiveInHierarchy()) return;

    Stop();
    // After Stop nothing counts as playing, so this takes over the fields without moving a mark or
    // reaching a voice.
    ApplySettings();
    playing = true;
    markTime = AudioListener::Clock() + std::max(seconds, 0.0f);
    markPosition = 0;
    if (seconds > 0) {
        delayedStart = StartRoutine(SoundWhenDue());
    } else {
        voice = AudioDevice::Start(clip, settings);
    }
}

Routine AudioSource::SoundWhenDue() {
    while (AudioListener::Clock() + Time::kTolerance < markTime) co_await NextStep();
    voice = AudioDevice::Start(clip, settings);
}

void AudioSource::Stop() {
    playing = false;
    delayedStart.Stop();
    AudioDevice::Stop(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return playing && clip && (settings.loop || Position() + Time::kTolerance < clip->Length());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplySettings();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplySettings();
}

double AudioSource::Position() const {
    // Until a delayed start is due the difference is negative, and the position stays at the mark.
    return markPosition + std::max(AudioListener::Clock() - markTime, 0.0) * settings.pitch;
}

void AudioSource::ApplySettings() {
    // Settled under the old settings, so that turning on the loop does not revive a clip that has
    // run out.
    playing = IsPlaying();
    if (playing) {
        // A looping clip of 2 seconds that has run for 3 at pitch 1 is marked at 1.
        markPosition = std::fmod(Position(), clip->Length());
        // A start still to come keeps its later time.
        markTime = std::max(markTime, AudioListener::Clock());
    }
    // A pitch of zero or less would keep the position from ever reaching the end.
    settings = {std::clamp(volume, 0.0f, 1.0f), std::max(pitch, kLowestPitch), loop};
    if (playing) AudioDevice::Adjust(voice, settings);
}

}  // namespace engine
