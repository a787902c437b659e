/*
 * Pays coins for watched videos and keeps the dialog's slots and bar in step with the day's count.
 * A click starts an ad request, and its reward callback pays, counts the video and redraws, in
 * that order. The count is kept in the saved config and not in the dialog, so it is read again for
 * each redraw. The panel that opened the dialog is told of the new coins, and on closing it gets
 * its weapon list back.
 */
#include "combat/shop/daily_gold_ad_controller.h"

#include "combat/shop/daily_gold_item_ctrl.h"
#include "combat/shop/weapon_ladder_panel.h"
#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "services/ad_manager.h"
#include "services/cs_ad_manager.h"
#include "services/gms_ext.h"
#include "ui/hud/ui_tips.h"

using nudra::CSAdManager;

namespace {

/// The bar runs from the first slot to the last.
constexpr float kBarPerVideo = 0.25f;

/// Asking first lets a day that has changed while the dialog was open start from 0.
int VideosToday() {
    CSAdManager::Instance().CanPlayTodayGoldAD();
    return SaveManager::Instance().globalConfig.todayCount;
}

}  // namespace

void DailyGoldAdController::Describe(engine::Schema<DailyGoldAdController>& schema) {
    schema.Field("btnAd", &DailyGoldAdController::btnAd)
        .Field("btnClose", &DailyGoldAdController::btnClose)
        .Field("goPlay", &DailyGoldAdController::goPlay)
        .Field("goLoading", &DailyGoldAdController::goLoading)
        .Field("itemCtrls", &DailyGoldAdController::itemCtrls)
        .Field("slider", &DailyGoldAdController::slider);
}

void DailyGoldAdController::OnCreate() {
    btnAd->onClick.Add(this, &DailyGoldAdController::OnClickAd);
    btnClose->onClick.Add(this, &DailyGoldAdController::Close);
    RefreshDailyGold();
    goPlay->SetActive(true);
    goLoading->SetActive(false);
}

void DailyGoldAdController::Show(engine::Ref<WeaponLadderPanel> panel) {
    opener = panel;
    kestrix::SetBannerVisibleIfReady(false);
}

void DailyGoldAdController::RefreshDailyGold() {
    const int watched = VideosToday();
    for (int slot = 0; slot < std::ssize(itemCtrls); ++slot) {
        // With 2 videos watched, slots 0 and 1 have paid, slot 2 comes next and the bar stands at
        // 0.5; with 4 it reaches 1.
        itemCtrls[slot]->InitData(slot, slot == watched, slot < watched);
    }
    slider->SetValue(watched * kBarPerVideo);
}

void DailyGoldAdController::OnClickAd() {
    // Asked at each click, since the dialog stays open after a reward and that may have been the
    // day's last.
    if (!CSAdManager::Instance().CanPlayTodayGoldAD()) return;
    adRequest.Start(this, {.button = btnAd,
                           .loadingMark = goLoading,
                           .playMark = goPlay,
                           .rewarded = [this] { OnReceiveReward(); },
                           .noAd = ShowNoAdsTip});
}

void DailyGoldAdController::OnReceiveReward() {
    CSAdManager& ads = CSAdManager::Instance();
    // Has to come before CountDailyGoldAd, because the amount goes by the number of videos watched
    // before this one. With 2 watched, the third pays GetDailyGold(2); counting first would pay
    // the amount of the fourth.
    Player::instance().SetCoins(ads.GetDailyGold(VideosToday()), "Daily gold");
    const int watched = ads.CountDailyGoldAd();
    RefreshDailyGold();

    if (opener) {
        opener->SetCoins();
        // Once the day's videos are used up, the panel no longer offers the dialog.
        if (!ads.CanPlayTodayGoldAD()) opener->HideDailyGold();
    }
    kestrix::GMSExt::LogRewardedAd("CS_DAILY_GOLD_" + std::to_string(watched));
}

void DailyGoldAdController::Close() {
    engine::Destroy(GetObject());
    kestrix::SetBannerVisibleIfReady(true);
    if (opener) opener->ShowWeaponList(true);
}
