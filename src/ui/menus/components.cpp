#include "ui/menus/components.h"

#include "engine/scene/object.h"
#include "framework/mediator_plug.h"
#include "ui/menus/challenge_data.h"
#include "ui/menus/challenge_item.h"
#include "ui/menus/cs_game_view.h"
#include "ui/menus/enter_view.h"
#include "ui/menus/enter_view_panel.h"
#include "ui/menus/evaluate_controller.h"
#include "ui/menus/evaluation_panel.h"
#include "ui/menus/game_bg_view.h"
#include "ui/menus/game_enter_ctrl.h"
#include "ui/menus/game_main_menu.h"
#include "ui/menus/game_main_panel.h"
#include "ui/menus/game_view.h"
#include "ui/menus/giving_weapons_panel.h"
#include "ui/menus/level_item.h"
#include "ui/menus/level_progress_info.h"
#include "ui/menus/main_map_panel.h"
#include "ui/menus/map_page_item.h"
#include "ui/menus/map_view.h"
#include "ui/menus/new_guidance.h"
#include "ui/menus/quit_mediator.h"
#include "ui/menus/quit_view.h"
#include "ui/menus/setting_panel.h"
#include "ui/menus/setting_view.h"
#include "ui/menus/to_evaluate.h"
#include "ui/menus/ui_settle.h"

void RegisterMenuComponents() {
    using engine::RegisterComponents;
    RegisterComponents<CsGameView, GameBGView, GameMainMenu, GameMainPanel, NewGuidance, QuitView>();
    RegisterComponents<MainMapPanel, MapView, MapPageItem, LevelItem, LevelProgressInfo>();
    RegisterComponents<EvaluateController, ToEvaluate, EvaluationPanel>();
    RegisterComponents<GameView, GameEnterCtrl, BtnEnterEvent, SettingView, SettingPanel, ChallengeItem, MapPage>();
    RegisterComponents<ChallengeData>();
    RegisterComponents<EnterView, EnterViewPanel, GivingWeaponsPanel, UISettle, FigureAniEventNew>();

    QV::Entity::MediatorPlug::Define<QuitMediator>(QV::Entity::MediatorEnum::Quit);
}
