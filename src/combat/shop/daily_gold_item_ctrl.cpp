/*
 * Draws one video slot from its index and two flags. The tick and the number exclude each other,
 * and the video that comes next has its own backgrounds and ink. InitData sets each part both
 * ways, so it can be called again after every reward.
 */
#include "combat/shop/daily_gold_item_ctrl.h"

#include "combat/shop/daily_gold_ad_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/cs_ad_manager.h"

void DailyGoldItemCtrl::Describe(engine::Schema<DailyGoldItemCtrl>& schema) {
    schema.Field("goldNumber", &DailyGoldItemCtrl::goldNumber)
        .Field("indexNumber", &DailyGoldItemCtrl::indexNumber)
        .Field("ok", &DailyGoldItemCtrl::ok)
        .Field("curItemBg", &DailyGoldItemCtrl::curItemBg)
        .Field("curIndexBg", &DailyGoldItemCtrl::curIndexBg)
        .Field("signColor", &DailyGoldItemCtrl::signColor);
}

void DailyGoldItemCtrl::InitData(int index, bool isCur, bool isBefore) {
    // The same index from 0 by which the reward is paid.
    goldNumber->SetText(std::to_string(nudra::CSAdManager::Instance().GetDailyGold(index)));
    curItemBg->SetActive(isCur);
    curIndexBg->SetActive(isCur);
    ok->SetActive(isBefore);
    indexNumber->GetObject()->SetActive(!isBefore);

    const engine::Color ink = isCur ? DailyGoldAdController::blackCol : engine::kWhite;
    goldNumber->SetColor(ink);
    // With a sign, the number keeps the colour it was authored with.
    if (signColor) {
        signColor->SetColor(isCur ? ink : DailyGoldAdController::yellowCol);
    } else {
        indexNumber->SetColor(ink);
    }
}
