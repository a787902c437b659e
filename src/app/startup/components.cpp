/*
 * Makes the start-up's components available to content by name and ties two mediator classes to
 * their enum values. RegisterGameComponents calls it along with the other groups.
 */
#include "app/startup/components.h"

#include "app/startup/bg_music.h"
#include "app/startup/error_view.h"
#include "app/startup/full_screen_adapter.h"
#include "app/startup/game_mediator.h"
#include "app/startup/game_roots.h"
#include "app/startup/game_video_receiver.h"
#include "app/startup/save_trouble_panel.h"
#include "app/startup/save_trouble_watch.h"
#include "app/startup/splash_mediator.h"
#include "app/startup/splash_view.h"
#include "data/ui_manager.h"
#include "engine/scene/object.h"
#include "framework/framerate_controller.h"
#include "framework/global.h"
#include "framework/mediator_plug.h"

void RegisterStartupComponents() {
    // Component classes that scenes or prefabs of this group use belong in this list.
    engine::RegisterComponents<Global, BGMusic, FramerateController, UIManager, ErrorView, FullScreenAdapter,
                               SplashView, Game, GameLoaded, GameVideoReceiver, SaveTroublePanel, SaveTroubleWatch>();

    using namespace QV::Entity;
    // Mediators are defined through MediatorPlug under an enum value, not in the component list
    // above.
    MediatorPlug::Define<SplashMediator>(MediatorEnum::Splash);
    MediatorPlug::Define<GameMediator>(MediatorEnum::Game);
}
