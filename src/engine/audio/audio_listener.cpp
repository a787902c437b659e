/*
 * Keeps the master volume and the pause state whether or not a device is open; the device reads
 * both when it opens.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"

namespace engine {
namespace {

float masterVolume = 1;
std::optional<double> pausedAt;
double secondsPaused = 0;

}  // namespace

float AudioListener::Volume() {
    return masterVolume;
}

void AudioListener::SetVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::SetVolume(masterVolume);
}

bool AudioListener::Paused() {
    return pausedAt.has_value();
}

void AudioListener::SetPaused(bool paused) {
    // Repeating a pause would move its start, and repeating a resume would read an empty optional.
    if (paused == Paused()) return;
    if (paused) {
        pausedAt = Time::PreciseRealNow();
    } else {
        secondsPaused += Time::PreciseRealNow() - *pausedAt;
        pausedAt.reset();
    }
    AudioDevice::SetPaused(paused);
}

double AudioListener::Clock() {
    // Paused at 10 and asked at 15, this gives 10; resumed at 15, it subtracts 5 and runs on from
    // 10.
    return pausedAt.value_or(Time::PreciseRealNow()) - secondsPaused;
}

}  // namespace engine
