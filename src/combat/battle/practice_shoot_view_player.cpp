/*
 * Carries the player through hits, death, revival and pause. A hit he survives gets a flash, a
 * shake and a sound; a fatal one either freezes time behind the revive offer or ends the match.
 * Pause and revival both work on the global time scale and hand control back through
 * ReleaseIdleShooter. pauseToggle holds one pending step at a time, so pausing or resuming again
 * replaces what was still to come.
 */
#include "combat/battle/battle_room_manager.h"
#include "combat/battle/practice_shoot_view.h"
#include "combat/monsters/fence_obstacle_contrl.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/camera_shake_effect.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "services/ad_manager.h"
#include "services/cs_ad_manager.h"

using engine::Time;
using engine::Tween;

namespace {

constexpr std::string_view kHitFlashClip = "PracticeShootBossShineAni";
constexpr float kHitFlashSpeed = 1.2f;
/// Added to the pause panel's clip, so that its last frame has been shown.
constexpr float kPauseMarginSeconds = 0.05f;

bool CanOfferRevive() {
    // PlayerRelive sets useReliveAD, so no further offer is made while that flag stands.
    const auto& offers = nudra::CSAdManager::Instance();
    return !offers.useReliveAD && offers.CanPlayReliveAD() && kestrix::AdManager::IsInitialized() &&
           kestrix::AdManager::Instance().HasLoadedRewardedAd();
}

}  // namespace

void PracticeShootView::OnPlayerBeAttack(int damage, bool isZombie) {
    // Later hits on a beaten player are dropped here, so one death is handled once.
    if (CurPlayer().isDie() || mMediator->MatchEnded()) return;

    CurPlayer().curHp -= damage;
    ShowCurHp();
    if (!CurPlayer().isDie()) return ShowHit(isZombie);

    // The blow fell while the pause panel was opening. That must not stand over the offer, or freeze the match's end.
    if (isPause) Resume();
    if (!CanOfferRevive() || !OpenRevivePanel()) return PlayerRealDead();

    // Must come after Resume, which sets the time scale back to 1.
    SetInput(false);
    Time::SetScale(0);
}

void PracticeShootView::ShowHit(bool isZombie) {
    if (BattleRoomManager::Instance().IsUnlimitedFirepower() && targetMgr->fenceObstacleContrl) {
        targetMgr->fenceObstacleContrl->OnAttacked();
    }
    // A hit during the flash does not restart it or change the paw print, but still shakes the
    // camera and sounds.
    if (attackedAni && !attackedAni->IsPlaying()) {
        if (pawPrint) pawPrint->SetActive(isZombie);
        if (engine::ClipState* flash = attackedAni->State(kHitFlashClip)) flash->speed = kHitFlashSpeed;
        attackedAni->Play(kHitFlashClip);
    }
    if (shooter->cameraShakeEffect) shooter->cameraShakeEffect->Begin();
    PlaySoundSoon(playerHitSound);
}

void PracticeShootView::PlayerRealDead() {
    if (mMediator->MatchEnded()) return;

    SetInput(false);
    if (targetMgr->fenceObstacleContrl) targetMgr->fenceObstacleContrl->OnDie();
    mMediator->MatchEnd();
    PlaySoundSoon(playerDeadSound);
}

void PracticeShootView::PlayerRelive() {
    nudra::CSAdManager::Instance().useReliveAD = true;
    CurPlayer().curHp = CurPlayer().MaxHp;
    ShowCurHp();
    Time::SetScale(1);
    ReleaseIdleShooter();
}

void PracticeShootView::OnClickPause() {
    if (isPause) return Resume();
    if (!mMediator->MatchEnded() && !CurPlayer().isDie()) Pause();
}

void PracticeShootView::Pause() {
    isPause = true;
    SetInput(false);
    pauseToggle.Cancel();
    // Time stops only after the panel's clip: a clip of 0.3 seconds gives a freeze after 0.35.
    pauseToggle = Tween::Delay(this, ShowPausePanel() + kPauseMarginSeconds, [] { Time::SetScale(0); });
}

void PracticeShootView::Resume() {
    isPause = false;
    // Drops a freeze still pending before the release is scheduled in its place.
    Unfreeze();
    pauseToggle = Tween::Delay(this, HidePausePanel() + kPauseMarginSeconds, [this] { ReleaseIdleShooter(); });
}

void PracticeShootView::Unfreeze() {
    pauseToggle.Cancel();
    Time::SetScale(1);
}

void PracticeShootView::ReleaseIdleShooter() {
    // Otherwise ShootFinished or OnFillBulletsEnd gives the input back when the shot or refill
    // ends.
    if (!mCheckFireAnim && !refilling) ReleaseInput();
}
