/*
 * Runs the rounds of a battle: fills the clip, shows a round's targets, announces a wave and opens
 * or shuts the input around these steps. A round that is due sets readyForRoundStart, and the end
 * of an aim or a delayed call then takes it through OnAimEndOfReadyRound to RoundStart. Refills
 * end in OnFillBulletsEnd, which gives a machine gun its input back, while other weapons wait for
 * the arm to be idle. Callbacks handed to the arm hold a Ref to the view and test it first.
 */
#include <algorithm>
#include <limits>

#include "data/records/Weapons.pb.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/timers.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "target_practice/battle/shoot_view.h"

namespace data = kestrix::data;

namespace {

constexpr std::string_view kWaveClip = "WaveTipsAni";
constexpr float kWaveTipSpeed = 0.5f;
constexpr float kWaveStartDelaySeconds = 3;

/// The shots that the level still allows; a level without a count allows any number.
int ShotsLeft(const PlayerInfo& player) {
    // With 10 shots granted and 8 taken this gives 2. The huge value for an uncounted level lets
    // std::min in the callers settle on the clip's capacity.
    return player.initedArrowCnt > 0 ? player.initedArrowCnt - player.curArrow : std::numeric_limits<int>::max();
}

}  // namespace

void ShootView::SetInput(bool on) {
    QV::Util::DragProcessor::IsActivated = on;
}

// Runs the job at once when there is no arm to wait for. Otherwise it runs when the arm reports
// idle, provided the view is still there, which is why jobs may capture a bare this.
void ShootView::WhenArmIdle(Job job) {
    if (!shooter->armCtrl) return job();
    shooter->armCtrl->OnIdle([view = engine::Ref(this), job = std::move(job)] {
        if (view) job();
    });
}

void ShootView::RoundStart() {
    const int round = CurPlayer().curRound;
    // A target that went down in a round that is over can score no more, and so no longer stands in the next.
    for (int earlier = 0; earlier < round; ++earlier) {
        for (const auto& target : targetMgr->GetRoundTargets(earlier)) {
            if (target && target->IsDead) target->Show(false);
        }
    }
    targetMgr->showRoundTarget(round);
    // Past the first arrow the entrance is left out, so targets shown again by NewRoundStart do
    // not make it anew.
    if (CurPlayer().curArrow != 0) return;
    for (const auto& target : targetMgr->GetRoundTargets(round)) {
        if (target->animator) target->animator->SetBool("PlayAdmission", true);
    }
}

// Prepares the next shot, then takes one of three ways: wait for a new round, shoot on with what
// the clip holds, or refill it.
void ShootView::NewRoundStart() {
    PlayerInfo& player = CurPlayer();
    const std::shared_ptr<ShootData> last = player.curShoot();
    if (last && !shooter->getNewOrResetArrow(last->getHited(), EnvMaterials::None, last->targetType)) {
        shooter->getNewArrow();
    } else {
        shooter->resetPreArrow();
    }

    // No shot yet, or a last one from another round, means that the current round has not begun.
    // In a level with rounds its targets wait for RoundStart until the player has aimed or the
    // wave delay is over.
    if (!last || last->round != player.curRound) {
        if (MaxRound() > 0) readyForRoundStart = true;
        shooter->PlayerOnReady(false, readyForRoundStart, false);
        return;
    }

    // The same round goes on: the targets that come back after each shot show again.
    RoundStart();
    if (player.bulletsInClip > 0) {
        if (shooter->armCtrl) shooter->armCtrl->OnReload();
        shooter->PlayerOnReady(false, readyForRoundStart, false);
        return;
    }

    SetInput(false);
    if (weaponType == data::Machinegun) shooter->isStopShoot = true;
    // A clip of 6 with 2 shots left is filled with 2, so it holds no more than the level allows.
    player.bulletsInClip = std::min(player.weapon()->clipcapcity(), ShotsLeft(player));
    if (shooter->armCtrl) {
        shooter->armCtrl->OnWeaponFill(player.bulletsInClip, nullptr, [view = engine::Ref(this)] {
            if (view) view->OnFillBulletsEnd();
        });
    }
    if (weaponType != data::Machinegun) {
        WhenArmIdle([this] {
            SetInput(true);
            shooter->OnShotgunIdle();
        });
    }
    shooter->PlayerOnReady(false, readyForRoundStart, true);
}

void ShootView::OnRoundChanged(int currRoundIndex) {
    if (currRoundIndex <= 0) return;
    if (readyForRoundStart) SetInput(false);

    PlayerInfo& player = CurPlayer();
    const int clip = std::min(player.weapon()->clipcapcity(), ShotsLeft(player));
    // The arm is told just the bullets to add: with a clip of 6 and 2 still in it, 4.
    const int missing = clip - player.bulletsInClip;
    player.bulletsInClip = clip;
    if (shooter->armCtrl) {
        shooter->armCtrl->OnWeaponFill(missing, nullptr, [view = engine::Ref(this)] {
            if (view) view->OnFillBulletsEnd();
        });
    }
    WhenArmIdle([this, currRoundIndex] {
        ShowWaveTips(currRoundIndex);
        SetInput(true);
        // A finger that is already down gives no new press, so the drag is started for it.
        if (shooter->input && QV::Util::InputHelper::IsPress()) shooter->input->ForceDragging();
        shooter->OnShotgunIdle();
    });
}

void ShootView::ShowWaveTips(int currRound) {
    if (waveCount_en) waveCount_en->SetActive(true);
    // Rounds count from 0, so index 2 is shown as 3.
    if (waveText_en) waveText_en->SetText(std::to_string(currRound + 1));
    AnimUtility::SafePlay(wavePackingAni, kWaveClip);
    AnimUtility::SetSpeed(wavePackingAni, kWaveClip, kWaveTipSpeed);
    SetWeaponButtonClickable(true);
    ShowTapTips(true);
    if (currRound != 0) ShowTargetCount(currRound);
}

void ShootView::OnShooterAimStatusChanged(Aiming_Status status) {
    if (status == Aiming_Status::Aim_Start) {
        if (shooter->armCtrl) shooter->armCtrl->OnAim();
        shooter->OnShotgunAim();
        ShowTapTips(false);
    }
    // What follows concerns a round that is waiting to start; the arm's part above applies to any
    // aim.
    if (MaxRound() <= 0 || !readyForRoundStart) return;
    if (status == Aiming_Status::Aim_Start) {
        TellCounterReady();
    } else if (status == Aiming_Status::Aim_End) {
        SetWeaponButtonClickable(false);
        OnAimEndOfReadyRound();
    }
}

void ShootView::OnAimEndOfReadyRound() {
    // Cleared before the round starts, so that later aims return early in
    // OnShooterAimStatusChanged.
    readyForRoundStart = false;
    RoundStart();
    if (CurPlayer().maxRoundIndex > 0) InitCounterForWave(CurPlayer().curRound);
}

void ShootView::OnWaveChange() {
    if (MaxRound() <= 0 || !readyForRoundStart) return;
    kestrix::Game::DelayedCall(
        this,
        [this] {
            engine::Log::Info("=========波次开始=========");
            TellCounterReady();
            SetWeaponButtonClickable(false);
            OnAimEndOfReadyRound();
        },
        kWaveStartDelaySeconds);
}

void ShootView::OnNewRoundStart() {
    engine::Log::Info(",,,波次切换,,,");
    shooter->SetStatusAim();
    SetInput(true);
    shooter->isFillingBullet = false;
    OnWaveChange();
}

void ShootView::OnFillBulletsEnd() {
    ShowFilledClip();
    if (weaponType != data::Machinegun) return;
    // With no finger down the gun goes back to idle once the arm is ready; with one still held it
    // aims again at once, without a new touch.
    if (engine::Input::TouchCount() == 0) {
        SetInput(true);
        shooter->isStopShoot = false;
        WhenArmIdle([this] {
            SetInput(true);
            shooter->isStopShoot = false;
            shooter->OnShotgunIdle();
        });
    } else {
        SetInput(true);
        shooter->SetStatusAim();
        shooter->isStopShoot = false;
    }
}

void ShootView::OnLevelEnd(int costBullets) {
    SetInput(false);
    // The level is over: a runner that gets away from now on has nothing to tell the battle.
    for (const auto& target : targetMgr->foundRealTarget(CurPlayer().curRound)) target->HoldCountdown(true);
    if (!shooter->armCtrl) return;
    // No callback goes with this fill, so it does not reach OnFillBulletsEnd and turn the input on
    // again. Nine bullets spent with a clip of 6 count as 6.
    shooter->armCtrl->OnWeaponFill(std::min(CurPlayer().weapon()->clipcapcity(), costBullets), nullptr, nullptr);
    shooter->armCtrl->OnExit();
}

void ShootView::ShowObstacleCue(const std::string& name, engine::Ref<kestrix::TargetController> targetCtrl, Job doJob) {
    ShowObstacleInfo(name, targetCtrl, std::move(doJob));
}
