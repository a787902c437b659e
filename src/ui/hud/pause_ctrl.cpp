/*
 * Passes a pause or resume on to the view, its targets, its timer and its counters, and keeps the
 * timer off on every update while paused.
 */
#include "ui/hud/pause_ctrl.h"

#include "engine/scene/scene.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/target_manager.h"

void PauseCtrl::Describe(engine::Schema<PauseCtrl>& schema) {
    schema.Field("view", &PauseCtrl::view);
}

void PauseCtrl::Validate() const {
    // This check is what lets the other methods use the cast view without a null test.
    if (!view.As<IPausableLevel>()) throw engine::ContentError("view must name a target-practice view");
}

void PauseCtrl::PauseOrStart(bool isPause) {
    hasPaused = hasPaused || isPause;
    if (!hasPaused || !view) return;

    Pause = isPause;
    view->OnPause(isPause);
    view->targetMgr->OnPauseOrStart(view->mMediator->CurPlayer->curRound, isPause ? 0 : 1);
    SetLevelTimer(!isPause);
    view.As<IPausableLevel>()->PauseTargetCounters(isPause);
}

void PauseCtrl::Update() {
    // The level switches its timer on by itself, for instance when a shot lands.
    if (Pause && view) SetLevelTimer(false);
}

// Levels without a time limit never have their timer touched.
void PauseCtrl::SetLevelTimer(bool running) {
    const auto level = view.As<IPausableLevel>();
    if (level->HasTimeLimit()) level->SetTimerEnable(running);
}
