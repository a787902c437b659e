/*
 * Drives banners, interstitials and rewarded videos through the mediation SDK. Requests go
 * straight to the SDK, and its events come back to small handlers that update one state for each
 * kind. Interstitials and rewarded videos share the flag showing, so only one of them can be
 * started at a time. A rewarded request first waits for a video or a deadline in a routine, whose
 * handle is kept so that it can be cancelled.
 */
#include "services/mediation_ad_provider.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "framework/timers.h"
#include "services/sdk/ad_mediation_sdk.h"
#include "services/sdk/attribution_sdk.h"

namespace kestrix {

MediationAdProvider::MediationAdProvider(AdMediationSdk& sdk) : sdk(sdk) {
    sdk.SetUserId(AttributionSdk::Instance().DeviceId());
    sdk.Init(engine::Settings::Get(GameSettings::kAdsAppKey),
             {AdMediationSdk::Unit::Interstitial, AdMediationSdk::Unit::RewardedVideo});
    sdk.ValidateIntegration();
    sdk.TrackNetworkState(false);
    Subscribe();
    // This says that the start-up calls above have been made; it does not wait for an event from
    // the SDK.
    initDone = true;
}

void MediationAdProvider::Subscribe() {
    using Self = MediationAdProvider;
    Listen(sdk.bannerLoaded, "OnBannerLoaded", &Self::OnBannerLoaded);
    Listen(sdk.bannerLoadFailed, "OnBannerLoadFailed", &Self::OnBannerLoadFailed);
    Listen(sdk.interstitialReady, "OnInterstitialReady", &Self::OnInterstitialReady);
    Listen(sdk.interstitialLoadFailed, "OnInterstitialLoadFailed", &Self::OnInterstitialLoadFailed);
    Listen(sdk.interstitialShown, "OnInterstitialShown", &Self::OnInterstitialShown);
    Listen(sdk.interstitialShowFailed, "OnInterstitialShowFailed", &Self::OnInterstitialShowFailed);
    Listen(sdk.interstitialClosed, "OnInterstitialClosed", &Self::OnInterstitialClosed);
    Listen(sdk.rewardedPaid, "OnRewardedPaid", &Self::OnRewardedPaid);
    Listen(sdk.rewardedShowFailed, "OnRewardedShowFailed", &Self::OnRewardedShowFailed);
    Listen(sdk.rewardedClosed, "OnRewardedClosed", &Self::OnRewardedClosed);
    // This event carries a value, so it cannot go through Listen. Only true changes the state:
    // when a video becomes unavailable, the last state stays.
    sdk.rewardedAvailabilityChanged.Add([this](bool available) {
        if (available) rewardedState = AdState::Loaded;
    });
}

// The handler is bound to this object for the SDK's event, and the same handler is declared under
// a name.
void MediationAdProvider::Listen(engine::Event<>& event, std::string name, void (MediationAdProvider::*handler)()) {
    event.Add(std::bind_front(handler, this));
    DeclareEvent(std::move(name), handler);
}

void MediationAdProvider::OnApplicationPause(bool isPaused) {
    sdk.OnApplicationPause(isPaused);
}

void MediationAdProvider::CreateBanner(std::function<void(const std::string&, float)>) {
    bannerState = AdState::Request;
    sdk.LoadBanner();
}

void MediationAdProvider::DestoryBanner() {
    sdk.DestroyBanner();
}

void MediationAdProvider::SetBannerVisible(bool visible) {
    visible ? sdk.DisplayBanner() : sdk.HideBanner();
}

void MediationAdProvider::LoadInterstitialAd() {
    // A request under way or an advertisement not yet shown is kept. After a failure, a showing or
    // a close, a new one is loaded.
    if (interstitialState == AdState::Request || interstitialState == AdState::Loaded) return;
    interstitialState = AdState::Request;
    sdk.LoadInterstitial();
}

void MediationAdProvider::ShowInterstitialAd(std::function<void()>) {
    // The flag is cleared only in EndShow, so a further show is ignored until the SDK reports a
    // close or a failure to show.
    if (showing) return;
    showing = true;
    sdk.ShowInterstitial();
}

bool MediationAdProvider::HasLoadedRewardedAd() const {
    return sdk.IsRewardedVideoAvailable();
}

void MediationAdProvider::LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) {
    // The earlier wait must be cancelled before its handle is overwritten; its callback then goes
    // unused.
    Game::CancelCall(rewardedCor);
    // A timeout of 5 requested at second 100 ends the wait once the clock has passed 105.
    const double deadline = engine::Time::PreciseNow() + timeout;
    rewardedCor =
        Game::WaitCallUntil([this, deadline] { return HasLoadedRewardedAd() || engine::Time::PreciseNow() > deadline; },
                            [this, rewardCallback] { ShowRewardedAd(rewardCallback); });
}

// A wait that ends without a video is an error; one that ends with a video is normal play, which logs none.
void MediationAdProvider::ShowRewardedAd(const RewardCallback& rewardCallback) {
    // The wait ends for a video or for the deadline, so availability is asked again to tell which.
    // Without a video rewardCallback is not called.
    if (!HasLoadedRewardedAd()) {
        engine::Log::Error("MediationAdProvider LoadAndShowRewardedAd: no rewarded video came in time");
        return;
    }
    engine::Log::Info("MediationAdProvider LoadAndShowRewardedAd: a rewarded video is there");
    if (showing) return;
    showing = true;
    // Kept in a member because the reward is reported later, by OnRewardedPaid.
    rewardedCallback = rewardCallback;
    sdk.ShowRewardedVideo();
    engine::Log::Info("MediationAdProvider LoadAndShowRewardedAd: showing the rewarded video");
}

void MediationAdProvider::CancelRewardedAdLoadAndPlay() {
    // A wait that is already over needs no cancelling and should log no error.
    if (rewardedCor.Done()) return;
    engine::Log::Error("MediationAdProvider CancelRewardedAdLoadAndPlay: the wait for a rewarded video is cancelled");
    Game::CancelCall(std::exchange(rewardedCor, {}));
}

void MediationAdProvider::LoadAndShowFakeRwdAd(std::function<void(bool)> fakeRwdCallback, float timeout) {
    Game::CancelCall(fakeRewardedCor);
    const double deadline = engine::Time::PreciseNow() + timeout;
    // Nothing can end this wait early except a cancel, so the callback hears false only after the
    // full timeout.
    fakeRewardedCor = Game::WaitCallUntil([deadline] { return engine::Time::PreciseNow() > deadline; },
                                          [fakeRwdCallback = std::move(fakeRwdCallback)] {
                                              engine::Log::Info("MediationAdProvider LoadAndShowFakeRwdAd: no video");
                                              if (fakeRwdCallback) fakeRwdCallback(false);
                                          });
}

void MediationAdProvider::CancelFakeRwdAdLoadAndPlay() {
    Game::CancelCall(std::exchange(fakeRewardedCor, {}));
}

void MediationAdProvider::OnRewardedPaid() {
    // The close event later replaces this state with Close.
    rewardedState = AdState::Shown;
    if (rewardedCallback) rewardedCallback(true, "someitem", 1);
}

// Shared ending for both kinds that use showing. Only a real close records the time; a failure to
// show leaves the last closing time as it was.
void MediationAdProvider::EndShow(AdState& state, AdState outcome) {
    state = outcome;
    showing = false;
    if (outcome == AdState::Close) SetLastAdClosedTime(engine::Time::Now());
}

}  // namespace kestrix
