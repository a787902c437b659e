/*
 * Runs the login panel from the loading mark to the tap. A tap counts only when the button is
 * interactable, which comes a second after showLogin, and when SwitchBtn has armed it. LoginBtn
 * then loads the player's data and OnEnter picks the way on from it.
 */
#include "app/startup/splash_view.h"

#include "app/startup/error_view.h"

#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/battle/level_start.h"
#include "services/qvs_event.h"

using engine::Tween;

void SplashView::Describe(engine::Schema<SplashView>& schema) {
    schema.Field("btn", &SplashView::btn)
        .Field("enter", &SplashView::enter)
        .Field("goLoading", &SplashView::goLoading)
        .Field("FX", &SplashView::FX);
}

void SplashView::OnCreate() {
    GetComponent<engine::Canvas>()->SetWorldCamera(engine::Camera::Main());
    btn->onClick.Add(this, &SplashView::LoginBtn);
    btn->SetInteractable(false);
    // Start-up may have stopped at the error panel before this panel arrived.
    goLoading->SetActive(!engine::FindComponent<ErrorView>());
    if (FX) engine::Instantiate(FX);
}

void SplashView::showLogin() {
    CallLater(1, [this] { delayTakePlace(); });
    InitQuitView();
}

void SplashView::delayTakePlace() {
    btn->GetObject()->SetActive(true);
    btn->SetInteractable(true);
    goLoading->SetActive(false);
    enter->SetEnabled(true);
    // Grows to 1.3 times its size in 0.25 s, then shrinks back in 0.1 s.
    Tween::Scale(enter, engine::kOne * 1.3f, 0.25f).OnComplete([this] { Tween::Scale(enter, engine::kOne, 0.1f); });
}

void SplashView::StopLoading() {
    goLoading->SetActive(false);
}

void SplashView::InitQuitView() {
    // Reached twice when a practice level asked for at launch does not exist: once before that
    // level is tried and again from showLogin. Without the flag a second set of lasting panels
    // would be made.
    if (std::exchange(createdQuitView, true)) return;
    const std::string quitDialog =
        UIManager::isHorizontalVersion ? UIManager::DungeonTemplate("QuitRootPaneNew") : "UnPack/QuitRootPaneNew";
    for (const std::string& path :
         {quitDialog, UIManager::DungeonTemplate("CsLoadingRoot"), UIManager::DungeonTemplate("PausePanelCS")}) {
        if (const auto panel = nudra::Utils::Spawn(path)) panel->SurviveLoads();
    }
}

void SplashView::LoginBtn() {
    // Disarms the button as it reads it, so a quick second tap neither starts another scene load
    // nor logs another login.
    if (!std::exchange(btnEnabled, false)) return;
    // Must come before OnEnter, which reads the player's progress to choose between the first
    // stage and `login`.
    Player::instance().InItData();
    OnEnter();
    kestrix::QVSEvent::LogLogin();
}

void SplashView::OnEnter() {
    if (PlayerProxy::Instance().maxLevelPractice() == 0) {
        LevelStart::NextCombatStage();
    } else {
        login();
    }
}
