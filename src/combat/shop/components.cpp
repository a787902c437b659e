/*
 * Hands the shop's component classes to the engine in one call. A new one needs its header
 * included here and its type added to the list.
 */
#include "combat/shop/components.h"

#include "combat/shop/chenge_wepoan_panel.h"
#include "combat/shop/daily_gold_ad_controller.h"
#include "combat/shop/daily_gold_item_ctrl.h"
#include "combat/shop/on_shop_buy.h"
#include "combat/shop/practice_main_panel.h"
#include "combat/shop/weapon_attribute_item.h"
#include "engine/scene/object.h"

void RegisterCombatShopComponents() {
    engine::RegisterComponents<ChengeWepoanPanel, DailyGoldAdController, DailyGoldItemCtrl, OnShopBuy,
                               PracticeMainPanel, WeaponAttributeItem>();
}
