#include "target_practice/hud/pause_ctrl.h"

#include "engine/scene/scene.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/target_manager.h"

void PauseCtrl::Describe(engine::Schema<PauseCtrl>& schema) {
    schema.Field("view", &PauseCtrl::view);
}

void PauseCtrl::Validate() const {
    if (!view.As<IPausableLevel>()) throw engine::ContentError("view must name a target-practice view");
}

void PauseCtrl::PauseOrStart(bool isPause) {
    if (!view) return;
    if (isPause) {
        HoldLevel();
    } else if (hasPaused) {
        ReleaseLevel();
    }
}

void PauseCtrl::HoldLevel() {
    if (!Pause) clockWasRunning = view.As<IPausableLevel>()->TimerEnabled();
    view->OnPause(true);
    Pause = hasPaused = true;
    SetTargetsMoving(false);
    view.As<IPausableLevel>()->PauseTargetCounters(true);
}

void PauseCtrl::ReleaseLevel() {
    SetTargetsMoving(true);
    Pause = false;
    view->OnPause(false);
    // The clock runs again only if it ran: during the start countdown it waits for the countdown's end.
    SetLevelTimer(clockWasRunning);
    view.As<IPausableLevel>()->PauseTargetCounters(false);
}

void PauseCtrl::SetTargetsMoving(bool moving) {
    view->targetMgr->OnPauseOrStart(view->mMediator->CurPlayer->curRound, moving ? 1 : 0);
}

void PauseCtrl::Update() {
    // The level switches its timer on by itself, for instance when a shot lands.
    if (Pause && view) SetLevelTimer(false);
}

void PauseCtrl::SetLevelTimer(bool running) {
    const auto level = view.As<IPausableLevel>();
    if (level->HasTimeLimit()) level->SetTimerEnable(running);
}
