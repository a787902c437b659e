/*
 * Shows the settings menu, plays its opening and closing clips and draws the sound switches from
 * the mute mask. There are two ways to animate it: OnEnter and OnClose pick clips by position and
 * leave the status alone, while switchFullSetting picks them by name and is guarded by the status.
 * Start must run before the first pair, since it collects the clip names that they index.
 */
#include "target_practice/menus/setting_view.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/facade/app_facade.h"
#include "framework/sound/sound_manager.h"
#include "ui/menus/rating.h"

using QV::Sound::MuteType;
using QV::Sound::MuteTypeCls;
using QV::Sound::SoundEnum;

void SettingView::Describe(engine::Schema<SettingView>& schema) {
    schema.Field("btn", &SettingView::btn)
        .Field("bgm", &SettingView::bgm)
        .Field("soundeff", &SettingView::soundeff)
        .Field("btnBgm", &SettingView::btnBgm)
        .Field("btnSoundeff", &SettingView::btnSoundeff)
        .Field("btnQuit", &SettingView::btnQuit)
        .Field("bgmOn", &SettingView::bgmOn)
        .Field("bgmOff", &SettingView::bgmOff)
        .Field("soundOn", &SettingView::soundOn)
        .Field("soundOff", &SettingView::soundOff)
        .Field("ani", &SettingView::ani)
        .Method("OnEnter", &SettingView::OnEnter)
        .Method("switchFullSetting", &SettingView::switchFullSetting)
        .Method("showFullSettingFinished", &SettingView::showFullSettingFinished)
        .Method("hideFullSettingFinished", &SettingView::hideFullSettingFinished)
        .Method("ToEvaluate", &SettingView::ToEvaluate);
}

void SettingView::Start() {
    // Cleared first so that the list holds one set of names even if Start runs again. The order of
    // States() matters: index 0 is the opening clip and index 1 the closing one.
    aniClipName.clear();
    if (ani) {
        for (const auto& state : ani->States()) aniClipName.push_back(state.Name());
    }
    btn->onClick.Add(this, &SettingView::OnClose);
    btnBgm->onClick.Add(this, &SettingView::BgmSwitch);
    btnSoundeff->onClick.Add(this, &SettingView::SoundSwitch);
    btnQuit->onClick.Add(this, &SettingView::QuitGame);
    status = SettingAnimStatus::None;
}

void SettingView::ShowSwitch(engine::Image& image, MuteType mask, MuteType flag,
                             const std::shared_ptr<engine::Sprite>& on, const std::shared_ptr<engine::Sprite>& off) {
    // A flag in the mask means muted, hence the `off` sprite. With only MuteType::BG set, Init
    // shows `bgmOff` for music and `soundOn` for effects.
    image.SetSprite(MuteTypeCls::check(mask, flag) ? off : on);
}

void SettingView::Init(MuteType mute) {
    const MuteType mask = MuteTypeCls::FromNumber(static_cast<int>(mute));
    ShowSwitch(*bgm, mask, MuteType::BG, bgmOn, bgmOff);
    ShowSwitch(*soundeff, mask, MuteType::SoundEff, soundOn, soundOff);
}

void SettingView::PlayClip(std::size_t index, const std::string& sound) {
    // Both clips are required even when index 0 is asked for, so an animation with a single clip
    // plays nothing, not even the sound. The check also covers a missing `ani`, which leaves the
    // list empty.
    if (aniClipName.size() < 2) {
        engine::Log::Error("can not found this clip>>>>>>>>>>>>>>>>>>>>");
        return;
    }
    ani->Play(aniClipName[index]);
    QV::Sound::SoundManager::Instance().Play(sound);
}

void SettingView::OnEnter() {
    PlayClip(0, "UI_BUTTON");
}

void SettingView::OnClose() {
    PlayClip(1, "UI_SETTINGMISS");
}

// The clip names must match the animation's own exactly as spelled here. The status changes before
// the clip starts, and a call during Showing or Hiding falls through both branches.
void SettingView::switchFullSetting() {
    if (status == SettingAnimStatus::None || status == SettingAnimStatus::Hide) {
        status = SettingAnimStatus::Showing;
        ani->Play("SettingAniEnter");
        QV::Sound::SoundManager::Instance().Play("UI_BUTTON");
    } else if (status == SettingAnimStatus::Show) {
        status = SettingAnimStatus::Hiding;
        ani->Play("SeetingAniOut");
        QV::Sound::SoundManager::Instance().Play("UI_SETTINGMISS");
    }
}

void SettingView::showFullSettingFinished() {
    status = SettingAnimStatus::Show;
}

void SettingView::hideFullSettingFinished() {
    status = SettingAnimStatus::Hide;
}

void SettingView::BgmSwitch() {
    // Only the music image is redrawn; the effects image keeps what Init or SoundSwitch last gave
    // it.
    ShowSwitch(*bgm, SwitchBGM ? SwitchBGM() : MuteType::None, MuteType::BG, bgmOn, bgmOff);
}

void SettingView::SoundSwitch() {
    ShowSwitch(*soundeff, SwitchSound ? SwitchSound() : MuteType::None, MuteType::SoundEff, soundOn, soundOff);
}

void SettingView::QuitGame() {
    AppFacade::Instance().SendNotification(EventsEnum::kQuit);
}

void SettingView::ToEvaluate() {
    // Calls OpenStorePage alone, without the SetAssessmentLevel(kNever) that the rating prompt's
    // GoToStore adds.
    Rating::OpenStorePage();
}
