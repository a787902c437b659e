#include "ui/shop/components.h"

#include "engine/scene/object.h"
#include "ui/shop/chenge_wepoan_panel.h"
#include "ui/shop/count_down_panel.h"
#include "ui/shop/daily_gold_ad_controller.h"
#include "ui/shop/daily_gold_item_ctrl.h"
#include "ui/shop/on_shop_buy.h"
#include "ui/shop/practice_main_panel.h"
#include "ui/shop/weapon_attribute_item.h"

void RegisterShopComponents() {
    engine::RegisterComponents<CountDownPanel>();
    engine::RegisterComponents<ChengeWepoanPanel, DailyGoldAdController, DailyGoldItemCtrl, OnShopBuy,
                               PracticeMainPanel, WeaponAttributeItem>();
}
