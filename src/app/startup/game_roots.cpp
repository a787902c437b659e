/*
 * Sends kReady once the menu root is there, which makes GameMediator choose what to show.
 * GameLoaded must instantiate the root before sending, or the mediator would miss the
 * notification.
 */
#include "app/startup/game_roots.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"

void GameLoaded::OnCreate() {
    Game::loadFinished(ResLoaderMgr::Instance().Load("UnPack/GameRootNew"));
}

void Game::loadFinished(engine::Ref<engine::Object> uobj) {
    engine::Instantiate(uobj);
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

void Game::OnCreate() {
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}
