/*
 * Turns a click on the button of the same object into the quit notification that AppFacade sends.
 */
#include "target_practice/hud/pause_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/facade/app_facade.h"

void PauseManager::OnCreate() {
    GetComponent<engine::Button>()->onClick.Add(this, &PauseManager::QuitGame);
}

void PauseManager::QuitGame() {
    AppFacade::Instance().SendNotification(EventsEnum::kQuit);
}
