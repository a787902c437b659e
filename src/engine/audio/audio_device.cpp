#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/core/log.h"

namespace engine {
namespace {

ALenum FormatOf(int channels) {
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Keeps a source's queue filled from a compressed clip, far enough ahead to play on through a load.
class Stream {
public:
    Stream(std::string_view vorbis, ALuint source) : reader(vorbis), source(source) {
        alGenBuffers(kPieces, pieces.data());
        idle.assign(pieces.begin(), pieces.end());
    }
    /// The source must have let go of its queue.
    ~Stream() { alDeleteBuffers(kPieces, pieces.data()); }

    /// Queues one more piece if there is room. False once all has been heard.
    bool Refill(bool loop) {
        // Asked first: were it to run dry in between, it would start again with pieces that have been heard.
        const bool playing = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
        for (ALint played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
        }
        if (!idle.empty()) QueuePiece(loop);
        if (idle.size() == kPieces) return false;
        if (!playing) alSourcePlay(source);
        return true;
    }

private:
    static constexpr int kPieces = 8;
    static constexpr std::size_t kPieceSamples = 16384;

    void QueuePiece(bool loop) {
        std::array<std::int16_t, kPieceSamples> samples;
        const std::size_t count = reader.Read(samples, loop);
        if (count == 0) return;
        alBufferData(idle.back(), FormatOf(reader.Channels()), samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), reader.SampleRate());
        alSourceQueueBuffers(source, 1, &idle.back());
        idle.pop_back();
    }

    VorbisReader reader;
    ALuint source;
    std::array<ALuint, kPieces> pieces{};
    std::vector<ALuint> idle;
};

struct Slot {
    ALuint source = 0;
    AudioDevice::Voice voice = 0;
    /// Keeps the clip, and so its buffer, for as long as the source refers to it.
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<Stream> stream;
    AudioDevice::Settings settings;
    /// The step in which the clip was started.
    std::uint64_t step = 0;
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
std::uint64_t step = 1;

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
    slot.stream = nullptr;
    slot.clip = nullptr;
    slot.step = 0;
}

/// Null when the mixer has no source left.
Slot* TakeSlot() {
    for (Slot& slot : slots) {
        if (slot.voice != 0 && !slot.stream && Query(slot.source, AL_SOURCE_STATE) != AL_PLAYING) Release(slot);
    }
    if (Slot* idle = FindSlot(0)) return idle;

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    slots.emplace_back().source = source;
    return &slots.back();
}

/// A voice of the same clip, started in this step at the same speed, that another start may join.
Slot* FindTwin(const std::shared_ptr<AudioClip>& clip, AudioDevice::Settings settings) {
    if (settings.loop) return nullptr;
    for (Slot& slot : slots) {
        if (slot.voice != 0 && slot.clip == clip && !slot.stream && slot.step == step && !slot.settings.loop &&
            slot.settings.pitch == settings.pitch)
            return &slot;
    }
    return nullptr;
}

void Apply(Slot& slot, AudioDevice::Settings settings) {
    slot.settings = settings;
    alSourcef(slot.source, AL_GAIN, settings.volume);
    alSourcef(slot.source, AL_PITCH, settings.pitch);
    alSourcei(slot.source, AL_LOOPING, settings.loop && !slot.stream ? AL_TRUE : AL_FALSE);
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
    alBufferData(id, FormatOf(clip->channels), clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    buffers.push_back({id, clip});
    return id;
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, Settings settings) {
    if (!device) return 0;
    // Copies of one sound that start together add up sample for sample: a volley of them would be pushed past full
    // scale and clipped. They are heard as one, at the loudest of their volumes, and the latest start owns it.
    if (Slot* twin = FindTwin(clip, settings)) {
        twin->voice = ++lastVoice;
        settings.volume = std::max(settings.volume, twin->settings.volume);
        Apply(*twin, settings);
        return twin->voice;
    }

    Slot* slot = TakeSlot();
    if (!slot) return 0;

    slot->voice = ++lastVoice;
    slot->step = step;
    slot->clip = clip;
    if (!clip->vorbis.empty()) slot->stream = std::make_unique<Stream>(clip->vorbis, slot->source);
    Apply(*slot, settings);
    if (slot->stream) {
        slot->stream->Refill(settings.loop);
    } else {
        alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(Upload(clip)));
        alSourcePlay(slot->source);
    }
    return slot->voice;
}

void AudioDevice::Adjust(Voice voice, Settings settings) {
    if (Slot* slot = voice != 0 ? FindSlot(voice) : nullptr) Apply(*slot, settings);
}

void AudioDevice::Stop(Voice voice) {
    if (Slot* slot = voice != 0 ? FindSlot(voice) : nullptr) Release(*slot);
}

void AudioDevice::Refill() {
    ++step;
    for (Slot& slot : slots) {
        if (slot.stream && !slot.stream->Refill(slot.settings.loop)) Release(slot);
    }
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
