#include "gameplay/battle/level_exit.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/tween.h"
#include "framework/facade/app_facade.h"
#include "framework/framerate_controller.h"
#include "framework/scene_name.h"
#include "gameplay/battle/static_object_manager.h"

namespace {

void Leave(ResLoaderMgr::SceneDone loaded) {
    AppFacade::Instance().SendNotification(EventsEnum::kFree);
    engine::Tween::CancelAll();
    // The field outlasts the battle's scene; left shown, it would stand in front of the menus' panels.
    StaticObjectManager::HideFieldInMenus();
    ResLoaderMgr::Instance().LoadSceneAsync(std::string(SceneName::GameScene), ResCacheMode::Prefab, nullptr,
                                            std::move(loaded));
}

}  // namespace

void LevelExit::ToMenus() {
    Leave(nullptr);
}

void LevelExit::ToMenusWithOpening() {
    Leave([](const auto&...) { FramerateController::preScene = SceneName::SplashScene; });
}
