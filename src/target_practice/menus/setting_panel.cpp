/*
 * Slides a settings panel in and out and keeps its two sound switches in step with the mute mask.
 * The status runs from None or Hide through Showing to Show, and through Hiding back to Hide.
 * switchFullSetting begins a slide, and the two Finished methods end it. The switches call the
 * toggles supplied from outside and draw the mask that comes back.
 */
#include "target_practice/menus/setting_panel.h"

#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_manager.h"

using QV::Sound::MuteType;
using QV::Sound::MuteTypeCls;

namespace {
// The panel's own elements carry this tag, so that touching them leaves it open.
constexpr std::string_view kOwnTag = "miss";
}  // namespace

void SettingPanel::Describe(engine::Schema<SettingPanel>& schema) {
    schema.Field("bgm", &SettingPanel::bgm)
        .Field("soundeff", &SettingPanel::soundeff)
        .Field("btnBgm", &SettingPanel::btnBgm)
        .Field("btnSoundeff", &SettingPanel::btnSoundeff)
        .Field("btnQuit", &SettingPanel::btnQuit)
        .Field("bgmOn", &SettingPanel::bgmOn)
        .Field("bgmOff", &SettingPanel::bgmOff)
        .Field("soundOn", &SettingPanel::soundOn)
        .Field("soundOff", &SettingPanel::soundOff)
        .Method("switchFullSetting", &SettingPanel::switchFullSetting)
        .Method("showFullSettingFinished", &SettingPanel::showFullSettingFinished)
        .Method("hideFullSettingFinished", &SettingPanel::hideFullSettingFinished);
}

void SettingPanel::Start() {
    btnBgm->onClick.Add(this, &SettingPanel::BgmSwitch);
    btnSoundeff->onClick.Add(this, &SettingPanel::SoundSwitch);
    btnQuit->onClick.Add(this, &SettingPanel::QuitGame);
    animator = GetComponent<engine::Animator>();
    status = SettingAnimStatus::None;
}

void SettingPanel::Update() {
    // The call moves the status out of Show at once, so a finger held down over many frames starts
    // one closing slide rather than one per frame.
    if (engine::Input::TouchCount() > 0 && status == SettingAnimStatus::Show && !SceneUtils::IsTouchTaggedUI(kOwnTag))
        switchFullSetting();
}

void SettingPanel::Init(MuteType mute) {
    const MuteType mask = MuteTypeCls::FromNumber(static_cast<int>(mute));
    SettingView::ShowSwitch(*bgm, mask, MuteType::BG, bgmOn, bgmOff);
    SettingView::ShowSwitch(*soundeff, mask, MuteType::SoundEff, soundOn, soundOff);
}

void SettingPanel::switchFullSetting() {
    // Show gives `in` as false but passes the guard below, so the panel becomes Hiding and plays
    // UI_Setting_Hide. Showing and Hiding are stopped there, with neither clip nor sound.
    const bool in = status == SettingAnimStatus::None || status == SettingAnimStatus::Hide;
    if (!in && status != SettingAnimStatus::Show) return;
    // From here the panel waits for showFullSettingFinished or hideFullSettingFinished; until one
    // of them is called, further switches are ignored.
    status = in ? SettingAnimStatus::Showing : SettingAnimStatus::Hiding;
    if (animator) animator->Play(in ? "UI_Setting_Show" : "UI_Setting_Hide");
    QV::Sound::SoundManager::Instance().Play(in ? "UI_BUTTON" : "UI_SETTINGMISS");
}

void SettingPanel::showFullSettingFinished() {
    // From now on Update reacts to touches outside the panel.
    status = SettingAnimStatus::Show;
}

void SettingPanel::hideFullSettingFinished() {
    status = SettingAnimStatus::Hide;
}

void SettingPanel::BgmSwitch() {
    // The picture follows the mask that the toggle returns, not a guess from the sprite shown
    // before. With no toggle the mask is None, and the image shows `bgmOn`.
    SettingView::ShowSwitch(*bgm, SwitchBGM ? SwitchBGM() : MuteType::None, MuteType::BG, bgmOn, bgmOff);
}

void SettingPanel::SoundSwitch() {
    SettingView::ShowSwitch(*soundeff, SwitchSound ? SwitchSound() : MuteType::None, MuteType::SoundEff, soundOn,
                            soundOff);
}

void SettingPanel::QuitGame() {
    AppFacade::Instance().SendNotification(EventsEnum::kQuit);
}
