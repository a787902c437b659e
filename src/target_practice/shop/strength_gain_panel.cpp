/*
 * Shows the stamina and its countdown while the player waits, and offers a video that refills it.
 * PhysicalContrl, found on the "Global" object, drives the display through OnChange. A touch on
 * play hands the ad manager a callback that ends in OnWatched, which refills on success and then
 * closes the panel.
 */
#include "target_practice/shop/strength_gain_panel.h"

#include "data/profile/physical_contrl.h"
#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ad_manager.h"
#include "services/gms_ext.h"
#include "ui/hud/ui_tips.h"

namespace {

constexpr float kVideoWait = 10;
/// The spinner turns once a second for as long as anyone waits.
constexpr float kSpinDegrees = -36000, kSpinSeconds = 100;

}  // namespace

void StrengthGainPanel::Describe(engine::Schema<StrengthGainPanel>& schema) {
    schema.Field("btnClose", &StrengthGainPanel::btnClose)
        .Field("btnPlay", &StrengthGainPanel::btnPlay)
        .Field("countDownText", &StrengthGainPanel::countDownText)
        .Field("physicalVaule", &StrengthGainPanel::physicalVaule)
        .Field("btnFlagPlay", &StrengthGainPanel::btnFlagPlay)
        .Field("btnFlagLoading", &StrengthGainPanel::btnFlagLoading);
}

void StrengthGainPanel::OnCreate() {
    const auto global = engine::FindObject("Global");
    // Without the "Global" object or its PhysicalContrl the panel still opens, but its texts are
    // not updated and it does not close by itself.
    mPhyValueCtrl = global ? global->GetComponent<PhysicalContrl>() : nullptr;
    if (mPhyValueCtrl) mPhyValueCtrl->OnChange.Add(this, &StrengthGainPanel::OnChange);
}

void StrengthGainPanel::Start() {
    btnClose->onClick.Add(this, &StrengthGainPanel::Close);
    btnPlay->onClick.Add(this, &StrengthGainPanel::OnPlay);
    btnFlagPlay->SetActive(true);
    btnFlagLoading->SetActive(false);
}

void StrengthGainPanel::OnDestroy() {
    // The control sits on another object and can outlive the panel, so the handler is taken off
    // here.
    if (mPhyValueCtrl) mPhyValueCtrl->OnChange.Remove(this);
}

void StrengthGainPanel::OnChange(int value, const std::string& countDown, bool shown) {
    countDownText->SetText(countDown);
    countDownText->SetEnabled(shown);
    physicalVaule->SetText(std::to_string(value));
    // One point is enough: a change from 0 to 1 removes the whole screen from its root down.
    if (value > 0) engine::Destroy(GetTransform()->Root()->GetObject());
}

void StrengthGainPanel::OnPlay() {
    if (!kestrix::AdManager::IsInitialized()) return;
    // OnChange can remove the panel while a video is still loading, so the callback tests a Ref
    // and does not rely on this.
    const engine::Ref<StrengthGainPanel> self = this;
    kestrix::AdManager::Instance().LoadAndShowFakeRwdAd(
        [self](bool success) {
            if (self) self->OnWatched(success);
        },
        kVideoWait);
    btnFlagPlay->SetActive(false);
    btnFlagLoading->SetActive(true);
    engine::Tween::RotateZ(btnFlagLoading->GetTransform(), kSpinDegrees, kSpinSeconds);
}

void StrengthGainPanel::OnWatched(bool success) {
    // Full stamina, and the interval of the next point begins now.
    if (success) PhysicalContrl::Refill();
    Close();
    if (!success) ShowNoAdsTip();
    kestrix::GMSExt::LogRewardedAd("HP");
}

void StrengthGainPanel::Close() {
    if (kestrix::AdManager::IsInitialized()) {
        // Drops a pending request, so that no video opens after the player has left.
        kestrix::AdManager::Instance().CancelRewardedAdLoadAndPlay();
        kestrix::AdManager::Instance().CancelFakeRwdAdLoadAndPlay();
    }
    engine::Destroy(GetTransform()->Root()->GetObject());
}
