/*
 * Times each shot, refills the clip and keeps the ammunition display and crosshair in step.
 * OnCheckFireAnimUpdate marks a shot, UpdateFireAnim counts until its animation has run, and
 * ShootFinished prepares the next arrow. It then either returns the input or starts a refill, in
 * which case OnFillBulletsEnd returns it. The bullet count is filled when the refill begins, but
 * the display follows only at its end.
 */
#include <algorithm>

#include "combat/battle/practice_shoot_view.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"

using CrosshairState = CrosshairsMonitor::CrossHairStateType;

namespace {

constexpr std::string_view kReloadClip = "ReloadBulletAni";

}  // namespace

void PracticeShootView::SetCrossHair() {
    const bool shotgun = UIManager::IsMachineShotGun(PlayerInfo::StageWeaponId(CurPlayer().choosenFieldID));
    const auto chosen = shotgun ? crosshairShotGun : crosshair;
    const auto other = shotgun ? crosshair : crosshairShotGun;
    // Without the wanted crosshair the shooter keeps the one he has.
    if (!chosen) return;

    chosen->GetObject()->SetActive(true);
    if (other) other->GetObject()->SetActive(false);
    shooter->crossHairMonitor = chosen;
    shooter->SetTransScope(chosen->GetTransform(), rayPoint);
}

void PracticeShootView::InitFireAnimLength() {
    const ArmController& arm = *shooter->armCtrl;
    // The speed is reset before the length is read. A clip of 0.5 seconds at fireSpeed 2 then
    // gives a shot of 0.25.
    arm.armView->SetFireSpeed(1);
    const float length = arm.armView->GetAnimLen("Fire");
    if (length == 0) engine::Log::Error("get fire animation error");
    mFireAnimLength = length / arm.fireSpeed;
}

void PracticeShootView::OnModifyShootSpeed(float rate) {
    ArmController& arm = *shooter->armCtrl;
    // The stored times are divided in place, so successive rates compound: a shot of 0.6 seconds
    // falls to 0.3 at rate 2, then to 0.2 at rate 1.5. The rate must not be zero.
    arm.shootingDelay /= rate;
    arm.armView->SetFireSpeed(rate);
    mFireAnimLength /= rate;
    arm.recoilOffsetTime /= rate;
    shooter->aimCtrl->InitOffsetData(arm.recoilOffset, arm.recoilOffsetTime);
}

void PracticeShootView::OnCheckFireAnimUpdate() {
    mCheckFireAnim = true;
    shooter->isStopShoot = true;
}

void PracticeShootView::UpdateFireAnim() {
    if (!mCheckFireAnim) return;
    mFireAnimDeltaTime += engine::Time::Delta();
    // The shot ends on the first frame past the length: at 0.25 seconds and frames of 0.1, that is
    // the third.
    if (mFireAnimDeltaTime <= mFireAnimLength) return;

    mCheckFireAnim = false;
    mFireAnimDeltaTime = 0;
    QV::Util::DragProcessor::IsActivated = false;
    ShootFinished();
}

void PracticeShootView::ShootFinished() {
    PlayerInfo& player = CurPlayer();
    const auto shot = player.curShoot();
    if (!shot || shooter->getNewOrResetArrow(shot->getHited(), shot->targetMat, shot->targetType)) {
        shooter->resetPreArrow();
    } else {
        shooter->getNewArrow();
    }

    if (player.bulletsInClip <= 0) {
        player.bulletsInClip = player.FullClip();
        // Returns without releasing the input, which stays held through the refill. With infinite
        // ammunition the count is restored and play goes straight on.
        if (!player.isInfiniteCartridge) return StartRefill(player.bulletsInClip);
    }
    shooter->armCtrl->OnReload();
    ReleaseInput();
}

void PracticeShootView::OnChangeMagazine() {
    // isStopShoot is set when a shot begins, so a magazine change cannot cut into it.
    if (!mMediator || CurPlayer().isDie() || isPause || !shooter || shooter->isStopShoot) return;
    if (shooter->armCtrl->armView->isManualFill()) ManualChangeClip();
}

bool PracticeShootView::ManualChangeClip() {
    PlayerInfo& player = CurPlayer();
    // With 18 of 30 rounds left, 12 are asked for. A full clip or infinite ammunition returns true
    // and starts nothing.
    const int missing = player.FullClip() - player.bulletsInClip;
    if (player.isInfiniteCartridge || missing <= 0) return true;

    // Once the first room has been cleared, a manual refill leaves the input as it is.
    if (!mChangingRoom) SetInput(false);
    player.bulletsInClip = player.FullClip();
    StartRefill(missing);
    return false;
}

void PracticeShootView::StartRefill(int rounds) {
    // Set before the call, so that even a weapon that finished at once would leave it false.
    refilling = true;
    // The weapon goes with the view's scene, and so never calls back after it.
    shooter->armCtrl->OnWeaponFill(
        rounds, [this](int costBullets) { OnFillBullets(costBullets); }, [this] { OnFillBulletsEnd(); });
}

void PracticeShootView::OnFillBullets(int) {
    if (shooter->crossHairMonitor) shooter->crossHairMonitor->SetCrossHairState(CrosshairState::Hide);
    if (clipAnimation) clipAnimation->Play(kReloadClip);
}

void PracticeShootView::OnFillBulletsEnd() {
    refilling = false;
    // With a fire button the player counts as touching even when no finger is down.
    const bool touching = QV::Util::InputHelper::IsPress() || UsesFireButton();
    if (mChangingRoom || touching) {
        shooter->SetStatusAimMachinegun();
        shooter->PlayBowAnimation(UsesFireButton() ? Bow_Anim::end : Bow_Anim::pull);
    } else {
        shooter->armCtrl->OnIdle([this] { shooter->OnShotgunIdle(); });
    }
    // Left alone only when the player is touching and the first room is not yet cleared.
    if (mChangingRoom || !touching) shooter->checkCrossHair = true;
    ReleaseInput();

    if (clipAnimation) {
        clipAnimation->Stop(kReloadClip);
        if (const auto overlay = clipAnimation->GetTransform()->Child(0)) overlay->GetObject()->SetActive(false);
    }
    ShowCurBullets();
    if (shooter->crossHairMonitor) shooter->crossHairMonitor->SetCrossHairState(CrosshairState::Show);
}

void PracticeShootView::ShowCurBullets() {
    const PlayerInfo& player = CurPlayer();
    if (player.isInfiniteCartridge) magazineClipImg->SetFillAmount(1);
    // Infinite ammunition shows the clip's capacity; otherwise a count below zero appears as 0.
    const int shown = player.isInfiniteCartridge ? player.currClipCapcity : std::max(player.bulletsInClip, 0);
    remainBullets->SetText(std::to_string(shown));
}
