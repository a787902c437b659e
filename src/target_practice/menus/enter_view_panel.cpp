/*
 * Lays out the dialog shown before a level and decides which of its buttons stand. showEnterView
 * writes the heading, lets CheckTrialWeapon find out whether a prize is already drawn, keeps the
 * level and its starter, and then has EnterAniPlay arrange play, wheel and lock. That layout
 * depends on the level's place against getAwardLevel (13) and on isHasTrial, so CheckTrialWeapon
 * has to run first. OnClickAd splits clicks by the same limit: a hint below it, a free spin at it,
 * a video past it.
 */
#include "target_practice/menus/enter_view_panel.h"

#include "data/records/table_rows.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/global.h"
#include "target_practice/battle/reward_random_info.h"
#include "target_practice/menus/level_lottery.h"
#include "ui/widgets/table_label.h"

namespace {

constexpr std::string_view kDisappearClip = "EnterLeveLdisappearAni";
/// "Spin": the wheel's button where its turn costs no video.
constexpr int kFreeSpinText = 22055;

}  // namespace

void EnterViewPanel::Describe(engine::Schema<EnterViewPanel>& schema) {
    DescribeShared(schema);
    schema.Field("goUnlock", &EnterViewPanel::goUnlock)
        .Field("unlockTip", &EnterViewPanel::unlockTip)
        .Field("lvTip_Cn", &EnterViewPanel::lvTip_Cn)
        .Field("lvTip_En", &EnterViewPanel::lvTip_En);
}

void EnterViewPanel::OnCreate() {
    randomManager = GetComponentInChildren<LevelLottery>(true);
}

void EnterViewPanel::showEnterView(const ProChallengeData& level, Starter start) {
    ShowHeading(level);
    if (unlockTip) unlockTip->SetSprite(Global::isCnVersion ? lvTip_Cn : lvTip_En);
    CheckTrialWeapon(level);
    SetWeaponType(level);
    // The address is kept, not a copy, so the record has to outlive the dialog. OnClickAd takes a
    // null here as no level shown yet.
    challenge = &level;
    loadScene = std::move(start);
    EnterAniPlay(Place());
}

void EnterViewPanel::CheckTrialWeapon(const ProChallengeData& level) {
    const int reward = RewardRandomInfo::GetRewardItemID(level.ID);
    // Item 0 stands for no prize drawn at this level, and isHasTrial keeps its value. For any
    // other id the flag is set even when there is no wheel to tell.
    if (reward == 0) {
        if (randomManager) randomManager->SetExhibitionInfo(level);
        return;
    }
    if (randomManager)
        randomManager->OnHaveBeenRewarded(reward, static_cast<int>(RewardRandomInfo::GetRewardType(reward)));
    isHasTrial = true;
}

// With a wheel, level 12 shows the lock and the hint and returns before the light; level 13 offers
// the free spin, with play shown if a prize is already drawn; level 14 shows play without the
// lock.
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
        // Below the award level the wheel's button stands too, and only repeats the lock's hint.
        btnAD->GetObject()->SetActive(true);
        randomManager->PlayTipAni();
        mainAni->Play();
        return;
    }
    if (level == getAwardLevel) {
        btnPlay->GetObject()->SetActive(isHasTrial);
        btnAD->SetInteractable(false);
        // The wheel's unlock takes the lock off; a prize already drawn plays no unlock, and shows at once.
        goUnlock->SetActive(!isHasTrial);
        ShowFreeSpin();
    } else {
        btnPlay->GetObject()->SetActive(true);
        goUnlock->SetActive(false);
    }
    TurnLight();
    mainAni->Play("EnterLevelAni_1");
    if (!isHasTrial) randomManager->PlayEnterAni(level, getAwardLevel);
}

void EnterViewPanel::ShowFreeSpin() {
    if (play) play->SetActive(false);
    // Each lookup may come back null: a button without a Label, or a Label without a TableLabel,
    // keeps the caption it has.
    const auto label = btnAD->GetTransform()->FindDeep("Label");
    const auto caption = label ? label->GetObject()->GetComponent<TableLabel>() : nullptr;
    if (caption) caption->SetId(kFreeSpinText);
}

void EnterViewPanel::OnClickAd() {
    if (!challenge) return;
    const int level = Place();
    if (randomManager && level < getAwardLevel) return randomManager->PlayTipAni();
    if (randomManager && level == getAwardLevel) {
        btnAD->SetInteractable(false);
        btnPlay->SetInteractable(false);
        randomManager->PlayRandomAni();
        return;
    }
    // Levels past 13 come here, and so does any level when there is no wheel. The spin waits for
    // the callback.
    RequestVideo(3, [this] { OnAdAnswered(); });
}

void EnterViewPanel::OnAdAnswered() {
    btnAD->SetInteractable(false);
    // Checked again because a video can be requested without a wheel; the button is then disabled
    // and nothing spins.
    if (randomManager) randomManager->PlayRandomAni();
}

void EnterViewPanel::CloseSelf() {
    if (!mainAni->IsPlaying(kDisappearClip)) Disappear();
}
