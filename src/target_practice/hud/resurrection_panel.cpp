/*
 * Runs the second chance after a failed level. The owner hands over the two outcomes with OnFail
 * and opens the panel with OnShow; from there a watched video leads through OnRewarded to the
 * reward action, while OnClose leads to the quit action. Both actions stay stored until the next
 * OnFail replaces them, and the countdown runs beside them without triggering either.
 */
#include "target_practice/hud/resurrection_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "target_practice/battle/shoot_view.h"

namespace {

/// Long enough for a video to be fetched on a slow line.
constexpr float kAdWaitSeconds = 15;

}  // namespace

void ResurrectionPanel::Describe(engine::Schema<ResurrectionPanel>& schema) {
    using P = ResurrectionPanel;
    schema.Field("text_BulletCount", &P::text_BulletCount)
        .Field("countDown", &P::countDown)
        .Field("close", &P::close)
        .Field("playAD", &P::playAD)
        .Field("view", &P::view)
        .Field("btnFlagPlay", &P::btnFlagPlay)
        .Field("btnFlagLoading", &P::btnFlagLoading)
        .Field("countDownTime", &P::countDownTime);
}

void ResurrectionPanel::Validate() const {
    if (!text_BulletCount || !countDown || !close || !playAD || !view) {
        throw engine::ContentError("the panel needs its texts, both buttons and the view");
    }
}

void ResurrectionPanel::Start() {
    // Read once here, so a later change of the global does not reach this panel.
    deltaBulletCount = Global::returnOfBullet;
    text_BulletCount->SetText(fmt::format("+{}", deltaBulletCount));
    close->onClick.Add(this, &ResurrectionPanel::OnClose);
    playAD->onClick.Add(this, &ResurrectionPanel::PlayMotivationalAds);
}

void ResurrectionPanel::OnFail(std::function<void()> onPlayAD, std::function<void()> quit) {
    OnPlayAD = std::move(onPlayAD);
    Quit = std::move(quit);
}

void ResurrectionPanel::OnShow() {
    GetObject()->SetActive(true);
    // A countdown left from an earlier showing would write to the same text as the new one, so it
    // is stopped first.
    counting.Stop();
    counting = StartRoutine(CountDown(countDownTime));
    if (btnFlagPlay) btnFlagPlay->SetActive(true);
    if (btnFlagLoading) btnFlagLoading->SetActive(false);
}

engine::Routine ResurrectionPanel::CountDown(int from) {
    countDown->SetText(std::to_string(from));
    // From 10 the text shows 10 at once, 9 after a second and 0 after ten.
    while (from > 0) {
        co_await engine::Seconds(1);
        countDown->SetText(std::to_string(--from));
    }
}

void ResurrectionPanel::PlayMotivationalAds() {
    // A request that cannot start (advertisements not ready, or one already waiting) does nothing.
    adRequest.Start(this, {.button = playAD,
                           .loadingMark = btnFlagLoading,
                           .playMark = btnFlagPlay,
                           .label = "FAILURE",
                           .timeoutSeconds = kAdWaitSeconds,
                           .adWaitSeconds = kAdWaitSeconds,
                           .rewarded = [this] { OnRewarded(); },
                           .noAd = [this] { OnClose(); }});
}

void ResurrectionPanel::OnRewarded() {
    GetObject()->SetActive(false);
    if (OnPlayAD) OnPlayAD();
    // Written after the reward action, so the view's counter ends at this number whatever the
    // action put there.
    if (view && view->bulletCount) view->bulletCount->SetText(std::to_string(deltaBulletCount));
}

void ResurrectionPanel::OnClose() {
    adRequest.Cancel();
    GetObject()->SetActive(false);
    if (Quit) Quit();
}
