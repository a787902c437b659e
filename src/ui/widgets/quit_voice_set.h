#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/sound/mute_type.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

/// A button that flips the saved sound switch and shows how it stands.
class QuitVoiceSet : public engine::Component {
public:
    static void Describe(engine::Schema<QuitVoiceSet>& schema);

    /// Only sets the picture, and leaves it alone for a mask that mutes just one kind of sound.
    void Init(QV::Sound::MuteType mute);
    void SoundSwitch();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowState(bool on);

    engine::Ref<engine::Image> soundeff;
    engine::Ref<engine::Button> btnSoundOff;
    std::shared_ptr<engine::Sprite> soundOn, soundOff;
};
