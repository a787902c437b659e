/*
 * Hands the combat menus' component types to the engine's registration; a further component needs
 * its header included and its type added to one of the lists.
 */
#include "combat/menus/components.h"

#include "combat/menus/cs_game_view.h"
#include "combat/menus/evaluate_controller.h"
#include "combat/menus/game_main_panel.h"
#include "combat/menus/level_progress_info.h"
#include "combat/menus/main_map_panel.h"
#include "engine/scene/object.h"

void RegisterCombatMenusComponents() {
    engine::RegisterComponents<CsGameView, GameMainPanel>();
    engine::RegisterComponents<MainMapPanel, LevelProgressInfo>();
    engine::RegisterComponents<EvaluateController>();
}
