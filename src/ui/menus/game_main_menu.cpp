/*
 * Sends the rectangles listed in ani_Rect to anchored position zero over 0.3 seconds when the menu
 * starts.
 */
#include "ui/menus/game_main_menu.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "engine/scene/transform.h"

void GameMainMenu::Describe(engine::Schema<GameMainMenu>& schema) {
    schema.Field("ani_Rect", &GameMainMenu::ani_Rect);
}

void GameMainMenu::Start() {
    for (const auto& rect : ani_Rect) engine::Tween::MoveAnchored(rect, {0, 0}, 0.3f);
}
