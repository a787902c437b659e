/*
 * Gives animation clips the methods that they call by event: one component plays sounds, the other
 * ends a fill and returns the shooter to aiming. The Describe methods register these under the
 * names that the events use. Sounds chosen by number all pass through PlaySound, which checks the
 * sound setting for them, while AnimSoundEvt checks it itself before searching its clips.
 */
#include "gameplay/shooting/arm_events.h"

#include "data/records/Weapons.pb.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shooter.h"

using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

void AnimatSoundEvent::Describe(engine::Schema<AnimatSoundEvent>& schema) {
    schema.Field("soundClips", &AnimatSoundEvent::soundClips)
        .Method("AnimSoundEvt", &AnimatSoundEvent::AnimSoundEvt)
        .Method("PlaySound", &AnimatSoundEvent::PlaySound)
        .Method("PlayFillBulletSound", &AnimatSoundEvent::PlayFillBulletSound)
        .Method("PlayReloadCrossBow", &AnimatSoundEvent::PlayReloadCrossBow);
}

void AnimatSoundEvent::AnimSoundEvt(const std::string& soundName) {
    if (!SoundController::IsSoundOn()) return;
    // The search goes on after a match, so clips that share a name all play; empty entries are
    // skipped.
    for (const auto& clip : soundClips) {
        if (clip && clip->name == soundName) {
            SoundManager::Instance().PlayClip(clip, false, QV::Sound::MuteType::SoundEff);
        }
    }
}

void AnimatSoundEvent::PlaySound(int sound) {
    if (SoundController::IsSoundOn()) SoundManager::Instance().Play(static_cast<SoundEnum>(sound));
}

void AnimatSoundEvent::PlayFillBulletSound() {
    PlaySound(static_cast<int>(SoundEnum::wep_insert_bul));
}

void AnimatSoundEvent::PlayReloadCrossBow(const std::string& /*soundName*/) {
    PlaySound(static_cast<int>(SoundEnum::Crossbow_Reload));
}

void OnFillAfterEvent::Describe(engine::Schema<OnFillAfterEvent>& schema) {
    schema.Field("armContrl", &OnFillAfterEvent::armContrl).Method("OnFillComplete", &OnFillAfterEvent::OnFillComplete);
}

void OnFillAfterEvent::OnFillComplete() {
    const engine::Ref<Shooter> shooter = armContrl ? armContrl->mShooter : nullptr;
    // isFillComplete is the gate: an event that comes before it is set does nothing, and clearing
    // it below makes a repeated event harmless.
    if (!shooter || !shooter->isFillComplete) return;
    // A machine gun leaves here with both fill flags and its status unchanged.
    if (shooter->mCurPlayer->weaponType() == kestrix::data::Machinegun) return;

    shooter->isFillComplete = false;
    // Runs while isFillingBullet is still true and isFillComplete is already false; keep this
    // order for whatever SetStatusAim reads.
    shooter->SetStatusAim();
    QV::Util::DragProcessor::IsActivated = true;
    shooter->isFillingBullet = false;
}
