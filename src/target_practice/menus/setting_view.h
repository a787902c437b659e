#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/sound/mute_type.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

/// The settings of the target-practice menus: switches for music and sound, a link to rate the game and a button
/// that asks whether to quit. The switches keep no state of their own: they show the mask that the toggles give.
class SettingView : public engine::Component {
public:
    enum class SettingAnimStatus { None, Show, Showing, Hide, Hiding };
    using MuteSwitch = std::function<QV::Sound::MuteType()>;

    static void Describe(engine::Schema<SettingView>& schema);

    /// A value that is not a mask counts as nothing muted.
    void Init(QV::Sound::MuteType mute);
    /// Open and close with the animation's first and second clip.
    void OnEnter();
    void OnClose();
    /// Does nothing while sliding.
    void switchFullSetting();
    void showFullSettingFinished();
    void hideFullSettingFinished();

    void BgmSwitch();
    void SoundSwitch();
    void QuitGame();
    void ToEvaluate();

    void Start() override;

    /// A missing toggle counts as giving nothing muted.
    MuteSwitch SwitchBGM, SwitchSound;

    /// Shows `off` on the image when `mask` holds `flag`, else `on`.
    static void ShowSwitch(engine::Image& image, QV::Sound::MuteType mask, QV::Sound::MuteType flag,
                           const std::shared_ptr<engine::Sprite>& on, const std::shared_ptr<engine::Sprite>& off);

private:
    void PlayClip(std::size_t index, const std::string& sound);

    engine::Ref<engine::Button> btn, btnBgm, btnSoundeff, btnQuit;
    engine::Ref<engine::Image> bgm, soundeff;
    std::shared_ptr<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::ClipPlayer> ani;
    std::vector<std::string> aniClipName;
    SettingAnimStatus status = SettingAnimStatus::None;
};
