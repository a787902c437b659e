#include "gameplay/battle/level_exit.h"

#include "data/loading/res_loader_mgr.h"
#include "engine/animation/tween.h"
#include "framework/facade/app_facade.h"
#include "framework/framerate_controller.h"
#include "framework/scene_name.h"

namespace {

void Leave(ResLoaderMgr::SceneDone loaded) {
    AppFacade::Instance().SendNotification(EventsEnum::kFree);
    engine::Tween::CancelAll();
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
