/*
 * Ties one button and its picture to the sound switch that SoundController keeps. The component
 * holds no copy of the switch: enabling and pressing both ask the controller, and ShowState is the
 * one place that picks the sprite.
 */
#include "ui/widgets/quit_voice_set.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/sound/sound_controller.h"

using QV::Sound::MuteType;

void QuitVoiceSet::Describe(engine::Schema<QuitVoiceSet>& schema) {
    schema.Field("soundeff", &QuitVoiceSet::soundeff)
        .Field("btnSoundOff", &QuitVoiceSet::btnSoundOff)
        .Field("soundOn", &QuitVoiceSet::soundOn)
        .Field("soundOff", &QuitVoiceSet::soundOff);
}

void QuitVoiceSet::OnCreate() {
    btnSoundOff->onClick.Add(this, &QuitVoiceSet::SoundSwitch);
}

void QuitVoiceSet::OnEnable() {
    // Another screen's switch may have been flipped meanwhile.
    ShowState(SoundController::IsSoundOn());
}

// ALL draws the off picture and other values the on picture, while BG and SoundEff change nothing.
void QuitVoiceSet::Init(MuteType mute) {
    if (mute != MuteType::BG && mute != MuteType::SoundEff) ShowState(mute != MuteType::ALL);
}

void QuitVoiceSet::SoundSwitch() {
    const bool on = !SoundController::IsSoundOn();
    SoundController::SetSoundOn(on);
    ShowState(on);
}

void QuitVoiceSet::ShowState(bool on) {
    soundeff->SetSprite(on ? soundOn : soundOff);
}
