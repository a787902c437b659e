#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "target_practice/menus/setting_view.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
}  // namespace engine

/// The settings as a panel that its animator slides in and out, and that a touch anywhere outside its own elements
/// (tagged "miss") slides out. The switches show what the toggles give, as in `SettingView`.
class SettingPanel : public engine::Component {
public:
    using SettingAnimStatus = SettingView::SettingAnimStatus;

    static void Describe(engine::Schema<SettingPanel>& schema);

    /// A value that is not a mask counts as nothing muted.
    void Init(QV::Sound::MuteType mute);
    /// Does nothing while sliding.
    void switchFullSetting();
    void showFullSettingFinished();
    void hideFullSettingFinished();

    void BgmSwitch();
    void SoundSwitch();
    void QuitGame();

    SettingAnimStatus Status() const { return status; }

    void Start() override;
    void Update() override;

    /// A missing toggle counts as giving nothing muted.
    SettingView::MuteSwitch SwitchBGM, SwitchSound;

private:
    engine::Ref<engine::Button> btnBgm, btnSoundeff, btnQuit;
    engine::Ref<engine::Image> bgm, soundeff;
    std::shared_ptr<engine::Sprite> bgmOn, bgmOff, soundOn, soundOff;
    engine::Ref<engine::Animator> animator;
    SettingAnimStatus status = SettingAnimStatus::None;
};
