/*
 * Hands the practice shop's component types to the engine's registration, grouped by screen. It
 * has no state, and a component added to the shop needs its include and its place in a list here.
 */
#include "target_practice/shop/components.h"

#include "engine/scene/object.h"
#include "target_practice/shop/backpack_item_ui.h"
#include "target_practice/shop/backpack_panel_mgr.h"
#include "target_practice/shop/count_down_panel.h"
#include "target_practice/shop/purchase_success.h"
#include "target_practice/shop/strength_gain_panel.h"
#include "target_practice/shop/suggest_to_buy_info.h"
#include "target_practice/shop/unlock_panel.h"
#include "target_practice/shop/unlock_progress_info.h"
#include "target_practice/shop/weapon_item_ui.h"
#include "target_practice/shop/weapon_shop_panel.h"
#include "target_practice/shop/weapon_sys_list.h"
#include "target_practice/shop/weapon_type_manager.h"

// `UnlockItem`, `UnlockLevelInfo` and `WeaponSysItem` have no header of their own name and come in
// through the other includes.
void RegisterPracticeShopComponents() {
    engine::RegisterComponents<CountDownPanel>();
    engine::RegisterComponents<BackpackItemUI, BackpackPanelMgr, PurchaseSuccess, StrengthGainPanel, SuggestToBuyInfo,
                               WeaponItemUI, WeaponShopPanel, WeaponTypeManager>();
    engine::RegisterComponents<UnlockItem, UnlockLevelInfo, UnlockPanel, UnlockProgressInfo>();
    engine::RegisterComponents<WeaponSysItem, WeaponSysList>();
}
