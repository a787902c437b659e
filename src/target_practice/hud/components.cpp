/*
 * Registers the component types of the practice HUD with the engine through one function. The
 * includes are there for the type names: each component is passed as a template argument, so its
 * class has to be declared before the calls. The calls are split into groups, and together they
 * form the list to extend when the HUD gains a component.
 */
#include "target_practice/hud/components.h"

#include "engine/scene/object.h"
#include "target_practice/hud/arrow_count_info.h"
#include "target_practice/hud/award_info.h"
#include "target_practice/hud/battle_result_panel.h"
#include "target_practice/hud/combo_item.h"
#include "target_practice/hud/countdown_settlement.h"
#include "target_practice/hud/crown_settlement_panel.h"
#include "target_practice/hud/fight_floating_word_contrl.h"
#include "target_practice/hud/game_count_down.h"
#include "target_practice/hud/game_win_settle.h"
#include "target_practice/hud/level_key_info.h"
#include "target_practice/hud/magazine_clip_controller.h"
#include "target_practice/hud/obstacle_info.h"
#include "target_practice/hud/pause_ctrl.h"
#include "target_practice/hud/pause_manager.h"
#include "target_practice/hud/resurrection_panel.h"
#include "target_practice/hud/reward_info_contrl.h"
#include "target_practice/hud/role_haemal_strand_ctrl.h"
#include "target_practice/hud/score_info.h"
#include "target_practice/hud/settle_ani_ctrl.h"
#include "target_practice/hud/target_item_ui.h"
#include "target_practice/hud/target_state_contrl_ui.h"
#include "target_practice/hud/text_item.h"
#include "target_practice/hud/touch_tips_manager.h"
#include "target_practice/hud/ui_shoot_result.h"
#include "target_practice/hud/ui_wind_indicator.h"
#include "target_practice/hud/weapon_sys_battle.h"
#include "target_practice/hud/win_or_lose_panel.h"

// Adding a component takes its header above and its name in one of these lists. A type left out
// still compiles, as nothing here compares the lists with the includes.
void RegisterPracticeHudComponents() {
    engine::RegisterComponents<BattleResultPanel, BattleResultItem, WinOrLosePanel>();
    engine::RegisterComponents<SettleAniCtrl, ButtonTouchHandler, ArrowCountInfo>();
    engine::RegisterComponents<RoleHaemalStrandCtrl, HaemalStrandInfo>();
    // One header can bring several types: combo_item.h declares both ComboItem and EnergonItem, so
    // names and includes do not match one to one.
    engine::RegisterComponents<TextItem, FightFloatingWordContrl, ComboItem, EnergonItem>();
    engine::RegisterComponents<ScoreInfo, UIShootResult, PauseManager, PauseCtrl>();
    engine::RegisterComponents<GameWinSettle, CountdownSettlement, FigureAniEvent, CrownSettlementPanel,
                               CrownAccessInfo>();
    engine::RegisterComponents<AwardInfo, ObstacleInfo, LevelKeyInfo>();
    engine::RegisterComponents<MagazineClipController, GameCountDown, CountDownStart, ResurrectionPanel,
                               UIWind_Indicator>();
    engine::RegisterComponents<WeaponSystermEnter, WeaponSysBattle>();
    engine::RegisterComponents<RewardInfoContrl>();
    engine::RegisterComponents<TargetStateContrlUI, TargetItemUI, TouchTipsManager>();
}
