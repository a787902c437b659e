/*
 * Runs the offer to revive: Show hides the banner, keeps the battle view and starts the countdown,
 * and the player then asks for a video or closes the panel. Both ways out, Revive and OnClose,
 * bring the banner back, tell the view what became of the player and destroy this object. Show has
 * to come before either, because both call through mView.
 */
#include "combat/hud/relive_ad_controller.h"

#include "combat/battle/practice_shoot_view.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"
#include "ui/hud/ui_tips.h"

using kestrix::AdManager;

void ReliveAdController::Describe(engine::Schema<ReliveAdController>& schema) {
    schema.Field("mBtnRelive", &ReliveAdController::mBtnRelive)
        .Field("countDownTime", &ReliveAdController::countDownTime)
        .Field("countDown", &ReliveAdController::countDown)
        .Field("goLoading", &ReliveAdController::goLoading)
        .Field("goPlay", &ReliveAdController::goPlay)
        .Field("btnClose", &ReliveAdController::btnClose);
}

void ReliveAdController::OnCreate() {
    mBtnRelive->onClick.Add(this, &ReliveAdController::PlayMotivationalAds);
    btnClose->onClick.Add(this, &ReliveAdController::OnClose);
    goLoading->SetActive(false);
}

void ReliveAdController::Show(engine::Ref<PracticeShootView> v) {
    kestrix::SetBannerVisibleIfReady(false);
    mView = v;
    StartRoutine(CountDown());
}

engine::Routine ReliveAdController::CountDown() {
    countDown->SetText(std::to_string(countDownTime));
    while (countDownTime > 0) {
        // Real seconds, because the game stands still meanwhile. From 10 the text reaches 0 after
        // ten of these waits.
        co_await engine::RealSeconds(1);
        countDown->SetText(std::to_string(--countDownTime));
    }
}

void ReliveAdController::PlayMotivationalAds() {
    // A failed video ends the offer and makes the death final, while having no ad only shows the
    // tip.
    const auto giveUp = [this] {
        ShowNoAdsTip();
        OnClose();
    };
    adRequest.Start(this, {.button = mBtnRelive,
                           .loadingMark = goLoading,
                           .playMark = goPlay,
                           .label = "CS_RELIVE",
                           .rewarded = [this] { Revive(); },
                           .noAd = ShowNoAdsTip,
                           .failed = giveUp});
}

void ReliveAdController::Revive() {
    kestrix::SetBannerVisibleIfReady(true);
    mView->PlayerRelive();
    engine::Destroy(GetObject());
}

void ReliveAdController::OnClose() {
    kestrix::SetBannerVisibleIfReady(true);
    // The request's callbacks capture this panel, so it is cancelled before the panel is
    // destroyed.
    adRequest.Cancel();
    mView->PlayerRealDead();
    engine::Time::SetScale(1);
    engine::Destroy(GetObject());
}
