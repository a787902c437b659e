#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "framework/sound/mute_type.h"
#include "framework/sound/sound_data.h"
#include "framework/sound/sound_enum.h"

namespace engine {
class AudioClip;
}

namespace QV::Sound {

class SoundEngine;
class SoundLoader;

/// Plays the game's music and effects, by their id in the sound table or by the name of their clip.
///
/// Music replaces what plays on channel 0. An effect takes the lowest idle channel of 1 to 7, and is dropped when all
/// are busy. Nothing muted starts, but stops and fades always work. An unknown id is logged and skipped; a missing clip
/// is skipped. A call that returns a channel returns -1 when it played nothing.
class SoundManager {
public:
    static constexpr int AUDIO_BGM_MUSK = 1;
    static constexpr int AUDIO_FX_MUSK = 254;

    static SoundManager& Instance();

    explicit SoundManager(SoundData& data = SoundData::OfGame());

    /// Starts in a later step, once the clip is loaded.
    void PlayBGM(int id, bool loop);

    int PlaySoundfx(int id, bool loop);
    int PlaySoundfx(SoundEnum se, bool loop);

    /// Takes the lowest idle channel of all eight and fades from that channel's last volume to 1.
    int FadeInSoundFx(int id, bool loop, float fade);
    int FadeInSound(SoundEnum se, bool loop, float fade);
    /// Fades a channel out over so much game time, and then stops it.
    void FadeOutSound(int layer, float fade);

    /// Starts in a later step, once the clip is loaded: as an effect when `musk` has `SoundEff`, else as music.
    void Play(const std::string& name, MuteType musk = MuteType::SoundEff, bool loop = false, float vol = 1);
    void Play(SoundEnum name, MuteType musk = MuteType::SoundEff, bool loop = false, float vol = 1);
    /// Takes the lowest idle channel of all eight.
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop, MuteType flag);

    /// Asks the effect channels, whatever `musk` is.
    bool IsPlaying(const std::string& name, MuteType musk = MuteType::SoundEff) const;

    /// Stops the clip in a later step, and so also one that `Play` has just asked for.
    void StopClip(const std::string& name, MuteType musk);
    void Stop(const std::string& name, MuteType musk);
    void Stop(int layer);
    void StopAll();

    /// The clip's length in seconds; 0 when it is missing.
    float getSoundTime(int id);

private:
    MuteType muteType() const;
    bool IsMuted(MuteType kinds) const;
    std::optional<SoundData::Row> FindRow(int id) const;
    std::shared_ptr<engine::AudioClip> LoadCached(int id) const;

    SoundData& data;
    SoundLoader& loader;
    engine::Ref<SoundEngine> soundEngine;
};

}  // namespace QV::Sound
