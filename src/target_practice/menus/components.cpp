/*
 * Registers the component types of the target-practice menus with the engine in one function. A
 * component added to these menus needs its header included here and its type listed in one of the
 * calls.
 */
#include "target_practice/menus/components.h"

#include "engine/scene/object.h"
#include "target_practice/menus/challenge_data.h"
#include "target_practice/menus/challenge_item.h"
#include "target_practice/menus/enter_view.h"
#include "target_practice/menus/enter_view_panel.h"
#include "target_practice/menus/evaluation_panel.h"
#include "target_practice/menus/game_bg_view.h"
#include "target_practice/menus/game_enter_ctrl.h"
#include "target_practice/menus/game_view.h"
#include "target_practice/menus/giving_weapons_panel.h"
#include "target_practice/menus/setting_panel.h"
#include "target_practice/menus/setting_view.h"
#include "target_practice/menus/to_evaluate.h"
#include "target_practice/menus/ui_settle.h"

void RegisterPracticeMenusComponents() {
    engine::RegisterComponents<GameBGView>();
    engine::RegisterComponents<ToEvaluate, EvaluationPanel>();
    engine::RegisterComponents<GameView, GameEnterCtrl, BtnEnterEvent, SettingView, SettingPanel, ChallengeItem,
                               MapPage>();
    engine::RegisterComponents<ChallengeData>();
    // Both entry dialogs are listed, but not their base `EnterViewBase`, which is abstract and
    // cannot be created by itself.
    engine::RegisterComponents<EnterView, EnterViewPanel, GivingWeaponsPanel, UISettle, FigureAniEventNew>();
}
