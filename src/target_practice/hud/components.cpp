#include "target_practice/hud/components.h"

#include "engine/scene/object.h"
#include "target_practice/hud/arrow_count_info.h"
#include "target_practice/hud/battle_result_panel.h"
#include "target_practice/hud/role_haemal_strand_ctrl.h"
#include "target_practice/hud/settle_ani_ctrl.h"
#include "target_practice/hud/win_or_lose_panel.h"

void RegisterPracticeHudComponents() {
    engine::RegisterComponents<BattleResultPanel, BattleResultItem, WinOrLosePanel>();
    engine::RegisterComponents<SettleAniCtrl, ButtonTouchHandler, ArrowCountInfo>();
    engine::RegisterComponents<RoleHaemalStrandCtrl, HaemalStrandInfo>();
}
