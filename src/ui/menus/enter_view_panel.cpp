/*
 * Runs the dialog shown before a level. `showEnterView` fills it in, keeps the level and the
 * callback that starts it, and lets `EnterAniPlay` set the buttons by comparing the level's place
 * with `getAwardLevel`. The ad button leads to the lottery, directly at that place and through a
 * rewarded ad beyond it. The play button calls the kept callback, provided `physicalVaule` is
 * above zero.
 */
#include "ui/menus/enter_view_panel.h"

#include "data/data_service.h"
#include "data/profile/physical_contrl.h"
#include "data/profile/player.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/facade/events.h"
#include "framework/global.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/reward_random_info.h"
#include "services/gms_ext.h"
#include "ui/menus/challenge_manager.h"
#include "ui/menus/level_lottery.h"
#include "ui/menus/menu_spawn.h"

namespace data = kestrix::data;

namespace {

constexpr std::string_view kDisappearClip = "EnterLeveLdisappearAni";
constexpr float kLightTurnSeconds = 5;

}  // namespace

// `OnPlayBoxOpenAni` is bound by name here, so renaming it means keeping the string that content
// refers to.
void EnterViewPanel::Describe(engine::Schema<EnterViewPanel>& schema) {
    schema.Field("StageNum", &EnterViewPanel::StageNum)
        .Field("btnClose", &EnterViewPanel::btnClose)
        .Field("btnPlay", &EnterViewPanel::btnPlay)
        .Field("loading", &EnterViewPanel::loading)
        .Field("play", &EnterViewPanel::play)
        .Field("lightCircul", &EnterViewPanel::lightCircul)
        .Field("mainAni", &EnterViewPanel::mainAni)
        .Field("ani", &EnterViewPanel::ani)
        .Field("btnAD", &EnterViewPanel::btnAD)
        .Field("weaponType", &EnterViewPanel::weaponType)
        .Field("sprayer", &EnterViewPanel::sprayer)
        .Field("commonWeapon", &EnterViewPanel::commonWeapon)
        .Field("horizontalStripe", &EnterViewPanel::horizontalStripe)
        .Field("horizontalStripeRed", &EnterViewPanel::horizontalStripeRed)
        .Field("goUnlock", &EnterViewPanel::goUnlock)
        .Field("unlockTip", &EnterViewPanel::unlockTip)
        .Field("lvTip_Cn", &EnterViewPanel::lvTip_Cn)
        .Field("lvTip_En", &EnterViewPanel::lvTip_En)
        .Method("OnPlayBoxOpenAni", &EnterViewPanel::OnPlayBoxOpenAni);
}

void EnterViewPanel::OnCreate() {
    // Stays null in a dialog without a lottery, which is why the methods below test it.
    randomManager = GetComponentInChildren<LevelLottery>(true);
}

void EnterViewPanel::Start() {
    btnClose->onClick.Add(this, &EnterViewPanel::CloseSelf);
    btnAD->onClick.Add(this, &EnterViewPanel::OnClickAd);
    btnPlay->onClick.Add(this, &EnterViewPanel::OnClickEnter);
}

void EnterViewPanel::showEnterView(const ProChallengeData& level, Starter start) {
    if (level.ConstraintType == Enum_ConstraintType::Time && horizontalStripe) {
        horizontalStripe->SetSprite(horizontalStripeRed);
    }
    // The place is what the player sees and what is compared with `getAwardLevel`; rewards and
    // table rows are looked up by the id.
    const int place = ChallengeManager::instance().GetRealID(level.ID);
    StageNum->SetText(std::to_string(place));
    if (unlockTip) unlockTip->SetSprite(Global::isCnVersion ? lvTip_Cn : lvTip_En);
    // Has to come before `EnterAniPlay`, which reads the `isHasTrial` that this may set.
    CheckTrialWeapon(level);
    Player::instance().SetShotgunRangeRatio(1);
    SetWeaponType(level);
    // Only the address is kept, so the caller's row must outlive the dialog.
    challenge = &level;
    loadScene = std::move(start);
    EnterAniPlay(place);
}

// A reward of 0 means that none is recorded for this level, so the lottery displays what it has to
// offer. Otherwise it shows the recorded reward, and the level counts as having its trial weapon.
void EnterViewPanel::CheckTrialWeapon(const ProChallengeData& level) {
    const int reward = RewardRandomInfo::GetRewardItemID(level.ID);
    if (reward == 0) {
        if (randomManager) randomManager->SetExhibitionInfo(level);
        return;
    }
    if (randomManager)
        randomManager->OnHaveBeenRewarded(reward, static_cast<int>(RewardRandomInfo::GetRewardType(reward)));
    isHasTrial = true;
}

void EnterViewPanel::SetWeaponType(const ProChallengeData& level) {
    const data::Level* row = kestrix::DataService::Instance().levels().Find(level.ID);
    // Without a level record the weapon picture is left alone.
    if (!row) return;
    if (row->fittedweapon() == data::WeaponType::Riflt) weaponType->SetSprite(commonWeapon);
    if (row->fittedweapon() == data::WeaponType::Shotgun) weaponType->SetSprite(sprayer);
    weaponType->SetNativeSize();
}

// There are three cases by place. With `getAwardLevel` at 5, place 3 shows the lock and a tip,
// place 5 blocks the ad button and hides Play unless a trial weapon is already there, and place 8
// shows Play without the lock.
void EnterViewPanel::EnterAniPlay(int level) {
    // Without a wheel the dialog has nothing to hold back.
    if (!randomManager) {
        btnPlay->GetObject()->SetActive(true);
        btnAD->GetObject()->SetActive(false);
        if (goUnlock) goUnlock->SetActive(false);
        mainAni->Play("EnterLevelAni_1");
        return;
    }
    if (level < getAwardLevel) {
        goUnlock->SetActive(true);
        randomManager->PlayTipAni();
        mainAni->Play();
        return;
    }
    if (level == getAwardLevel) {
        btnPlay->GetObject()->SetActive(isHasTrial);
        btnAD->SetInteractable(false);
        goUnlock->SetActive(true);
    } else {
        btnPlay->GetObject()->SetActive(true);
        goUnlock->SetActive(false);
    }
    if (lightCircul) engine::Tween::RotateZ(lightCircul, -360, kLightTurnSeconds).Loop();
    mainAni->Play("EnterLevelAni_1");
    // A reward that is already recorded leaves nothing to draw, so the lottery's entrance is
    // skipped.
    if (!isHasTrial) randomManager->PlayEnterAni(level, getAwardLevel);
}

// Below `getAwardLevel` a click only repeats the tip, and at it the lottery runs without an ad.
// Beyond it, or without a lottery, an ad is requested.
void EnterViewPanel::OnClickAd() {
    if (!challenge) return;
    const int level = ChallengeManager::instance().GetRealID(challenge->ID);
    if (randomManager && level < getAwardLevel) return randomManager->PlayTipAni();
    if (randomManager && level == getAwardLevel) {
        btnAD->SetInteractable(false);
        btnPlay->SetInteractable(false);
        randomManager->PlayRandomAni();
        return;
    }
    // Play is blocked so that the level cannot be started while the ad is pending; `OnAdAnswered`
    // enables it again when no ad came.
    btnPlay->SetInteractable(false);
    // A further click during a request ends here, before a second spinner tween or request is
    // started.
    if (adRequest.Waiting()) return;
    if (const auto spinner = loading ? loading->GetTransform() : nullptr) {
        // 36000 degrees in 100 seconds is one turn a second, which far outlasts the 5 second
        // timeout given below.
        engine::Tween::RotateZ(spinner, -36000, 100);
    }
    const bool started = adRequest.Start(this, {.button = btnPlay,
                                                .loadingMark = loading,
                                                .playMark = play,
                                                .label = "ENTER",
                                                .timeoutSeconds = 5,
                                                .adWaitSeconds = 3,
                                                .rewarded = [this] { OnAdAnswered(true); },
                                                .noAd = [this] { OnAdAnswered(false); }});
    // A request that did not start is handled at once like one that found no ad: Play comes back
    // and the notice appears.
    if (!started) {
        btnPlay->SetInteractable(true);
        TipOfNoEnoughCoin();
    }
}

void EnterViewPanel::OnAdAnswered(bool rewarded) {
    if (!rewarded) {
        TipOfNoEnoughCoin();
        btnPlay->SetInteractable(true);
        return;
    }
    // The ad button is turned off after a reward, so it cannot be clicked for another draw
    // straight away.
    btnAD->SetInteractable(false);
    if (randomManager) randomManager->PlayRandomAni();
}

// Shows the notice about ads, not coins, and does nothing while there is no tip panel.
void EnterViewPanel::TipOfNoEnoughCoin() {
    if (UIManager::uiTips) UIManager::uiTips->ShowNoAds();
}

void EnterViewPanel::OnClickEnter() {
    OnEnterLevel();
    Messenger::Broadcast(Events::kUiOpen, UIEnum::Battle);
    if (challenge) kestrix::GMSExt::LogLevelStart(challenge->ID);
}

// The value is only tested here, not lowered. At zero or below, the countdown screen takes the
// place of this dialog and the level is not loaded.
void EnterViewPanel::OnEnterLevel() {
    if (PhysicalContrl::physicalVaule > 0) {
        if (loadScene && challenge) loadScene(*challenge);
        return;
    }
    SpawnScreen("UnPack/PhysicalVauleCountDownNew");
    engine::Destroy(GetObject());
}

void EnterViewPanel::CloseSelf() {
    // A second click during the closing clip is ignored, so the clip does not restart and only one
    // removal is scheduled.
    if (mainAni->IsPlaying(kDisappearClip)) return;
    mainAni->Play(kDisappearClip);
    // Waits for the length of the clip, so the dialog is still there while it disappears.
    engine::Tween::Delay(this, mainAni->Length(kDisappearClip), [this] { engine::Destroy(GetObject()); });
}

void EnterViewPanel::OnPlayBoxOpenAni() {
    constexpr std::string_view kClip = "Level_Box_bullet";
    ani->Play(kClip);
    // The sound comes halfway through the clip: after 1 second if the clip lasts 2.
    engine::Tween::Delay(this, ani->Length(kClip) / 2,
                         [] { QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::SE_BINGOBOARD); });
}
