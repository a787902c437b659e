#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Slot {
    ALuint source = 0;
    AudioDevice::Voice voice = 0;
    /// Keeps the clip, and so its buffer, for as long as the source refers to it.
    std::shared_ptr<AudioClip> clip;
};

struct Buffer {
    ALuint id = 0;
    std::weak_ptr<AudioClip> clip;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<Slot> slots;
std::vector<Buffer> buffers;
AudioDevice::Voice lastVoice = 0;

Slot* FindSlot(AudioDevice::Voice voice) {
    for (Slot& slot : slots) {
        if (slot.voice == voice) return &slot;
    }
    return nullptr;
}

void Release(Slot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.voice = 0;
    slot.clip = nullptr;
}

/// Null when the mixer has no source left.
Slot* TakeSlot() {
    for (Slot& slot : slots) {
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (slot.voice != 0 && state != AL_PLAYING) Release(slot);
    }
    if (Slot* idle = FindSlot(0)) return idle;

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    return &slots.emplace_back(Slot{source, 0, nullptr});
}

void Apply(ALuint source, AudioDevice::Settings settings) {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

/// Without a sound card, the system's sound libraries fill standard error with what a player cannot act on.
ALCdevice* OpenDeviceQuietly() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool muted = standardError >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (muted) dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return opened;
}

}  // namespace

bool AudioDevice::Open() {
    if (device) return true;

    // The limiter catches many loud sounds at once; the clips are mixed for plain stereo.
    const ALCint attributes[]{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    device = OpenDeviceQuietly();
    if (device) context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Info("No sound device: the game runs silently.");
        Close();
        return false;
    }
    SetVolume(AudioListener::Volume());
    SetPaused(AudioListener::Paused());
    return true;
}

void AudioDevice::Close() {
    for (const Slot& slot : slots) alDeleteSources(1, &slot.source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    slots.clear();
    buffers.clear();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

unsigned AudioDevice::Upload(const std::shared_ptr<AudioClip>& clip) {
    std::erase_if(buffers, [](const Buffer& buffer) {
        if (buffer.clip.expired()) alDeleteBuffers(1, &buffer.id);
        return buffer.clip.expired();
    });
    for (const Buffer& buffer : buffers) {
        if (buffer.clip.lock() == clip) return buffer.id;
    }

    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    buffers.push_back({id, clip});
    return id;
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, Settings settings) {
    Slot* slot = device ? TakeSlot() : nullptr;
    if (!slot) return 0;

    slot->voice = ++lastVoice;
    slot->clip = clip;
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(Upload(clip)));
    Apply(slot->source, settings);
    alSourcePlay(slot->source);
    return slot->voice;
}

void AudioDevice::Adjust(Voice voice, Settings settings) {
    if (const Slot* slot = voice != 0 ? FindSlot(voice) : nullptr) Apply(slot->source, settings);
}

void AudioDevice::Stop(Voice voice) {
    if (Slot* slot = voice != 0 ? FindSlot(voice) : nullptr) Release(*slot);
}

void AudioDevice::SetVolume(float volume) {
    if (device) alListenerf(AL_GAIN, volume);
}

void AudioDevice::SetPaused(bool paused) {
    if (!device) return;
    if (paused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

}  // namespace engine
