/*
 * Makes the components of the combat HUD known to the engine in a single call. It holds no state
 * of its own. The include list and the calls have to stay in step, since each class named in a
 * call comes from one of those headers.
 */
#include "combat/hud/components.h"

#include "combat/hud/award_room_manager.h"
#include "combat/hud/blasting_prompt_ctrl.h"
#include "combat/hud/float_damage_text.h"
#include "combat/hud/head_shot_ctrl.h"
#include "combat/hud/hp_manager.h"
#include "combat/hud/item_buff_controller.h"
#include "combat/hud/item_buff_tips.h"
#include "combat/hud/item_tips.h"
#include "combat/hud/item_tips_controller.h"
#include "combat/hud/lifebar_manager.h"
#include "combat/hud/mesh_item.h"
#include "combat/hud/pause_panel_manager.h"
#include "combat/hud/player_hp_bar_ctrl.h"
#include "combat/hud/pra_battle_result_panel.h"
#include "combat/hud/practice_heamal_strans.h"
#include "combat/hud/relive_ad_controller.h"
#include "combat/hud/ui_room.h"
#include "combat/hud/ui_room_manager.h"
#include "combat/hud/win_or_lose_of_practice.h"
#include "engine/scene/object.h"

// The template takes one class or several, so a new component can join an existing call or get its
// own, as long as its header is included above.
void RegisterCombatHudComponents() {
    engine::RegisterComponents<PraBattleResultPanel>();
    engine::RegisterComponents<WinOrLoseOfPractice>();
    engine::RegisterComponents<PlayerHpBarCtrl, HeadShotCtrl, UIRoom, UIRoomManager, AwardRoomManager>();
    engine::RegisterComponents<LifebarManager, HpManager, MeshItem, FloatDamageText, BlastingPromptCtrl,
                               PracticeHeamalStrans>();
    engine::RegisterComponents<ItemBuffController, ItemBuffTips, ItemTips, ItemTipsController>();
    engine::RegisterComponents<PausePanelManager, ReliveAdController>();
}
