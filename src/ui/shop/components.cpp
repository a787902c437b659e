/*
 * Registers the component types of the shop, backpack and weapon-unlock screens with the engine.
 * The five calls name 21 types between them, each type once. There is no condition and no state,
 * so the result does not depend on the platform or the screen's orientation.
 */
#include "ui/shop/components.h"

#include "engine/scene/object.h"
#include "ui/shop/backpack_item_ui.h"
#include "ui/shop/backpack_panel_mgr.h"
#include "ui/shop/chenge_wepoan_panel.h"
#include "ui/shop/count_down_panel.h"
#include "ui/shop/daily_gold_ad_controller.h"
#include "ui/shop/daily_gold_item_ctrl.h"
#include "ui/shop/on_shop_buy.h"
#include "ui/shop/practice_main_panel.h"
#include "ui/shop/purchase_success.h"
#include "ui/shop/strength_gain_panel.h"
#include "ui/shop/suggest_to_buy_info.h"
#include "ui/shop/unlock_panel.h"
#include "ui/shop/unlock_progress_info.h"
#include "ui/shop/weapon_attribute_item.h"
#include "ui/shop/weapon_item_ui.h"
#include "ui/shop/weapon_shop_panel.h"
#include "ui/shop/weapon_sys_list.h"
#include "ui/shop/weapon_type_manager.h"

void RegisterShopComponents() {
    engine::RegisterComponents<CountDownPanel>();
    engine::RegisterComponents<ChengeWepoanPanel, DailyGoldAdController, DailyGoldItemCtrl, OnShopBuy,
                               PracticeMainPanel, WeaponAttributeItem>();
    engine::RegisterComponents<BackpackItemUI, BackpackPanelMgr, PurchaseSuccess, StrengthGainPanel, SuggestToBuyInfo,
                               WeaponItemUI, WeaponShopPanel, WeaponTypeManager>();
    // One header may bring several components: fewer headers are included above than types are
    // listed, so a new helper component needs its own entry here even without a new include.
    engine::RegisterComponents<UnlockItem, UnlockLevelInfo, UnlockPanel, UnlockProgressInfo>();
    engine::RegisterComponents<WeaponSysItem, WeaponSysList>();
}
