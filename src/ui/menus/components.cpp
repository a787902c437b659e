/*
 * Registers the menus' component types with the engine and ties `QuitMediator` to the `Quit` key,
 * so it has to run before a menu that uses them is made.
 */
#include "ui/menus/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "ui/menus/game_main_menu.h"
#include "ui/menus/level_item.h"
#include "ui/menus/map_page_item.h"
#include "ui/menus/map_view.h"
#include "ui/menus/new_guidance.h"
#include "ui/menus/quit_mediator.h"
#include "ui/menus/quit_view.h"

void RegisterMenuComponents() {
    engine::RegisterComponents<GameMainMenu, NewGuidance, QuitView>();
    engine::RegisterComponents<MapPageItem, LevelItem, MapView>();

    QV::Entity::MediatorPlug::Define<QuitMediator>(QV::Entity::MediatorEnum::Quit);
}
