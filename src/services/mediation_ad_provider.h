#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "services/ad_provider.h"

class AdMediationSdk;

namespace kestrix {

/// Advertisements from the mediation service. It keeps a state for each kind from the service's events.
/// The service has no fake-rewarded kind, so those operations do nothing and never call back.
class MediationAdProvider final : public AdProvider {
public:
    /// Starts the service and listens to it for good, so the provider must last as long as the service is used.
    explicit MediationAdProvider(AdMediationSdk& sdk);

    bool IsSdkInitialized() const override { return initDone; }
    bool IsShowing() const override { return showing; }
    void OnApplicationPause(bool isPaused) override;

    AdState GetBannerState() const override { return bannerState; }
    /// The callback is not used.
    void CreateBanner(std::function<void(const std::string&, float)>) override;
    void DestoryBanner() override;
    void SetBannerVisible(bool visible) override;

    AdState GetInterstitialAdState() const override { return interstitialState; }
    void LoadInterstitialAd() override;
    /// The callback is not used.
    void ShowInterstitialAd(std::function<void()>) override;

    /// For inspection: whether a video can be shown is always asked of the service.
    AdState GetRewardedAdState() const { return rewardedState; }
    bool HasLoadedRewardedAd() const override;
    /// The service loads videos by itself.
    void LoadRewardedAd() override {}
    /// Takes the place of a request that is still waiting.
    void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) override;
    void CancelRewardedAdLoadAndPlay() override;

    bool HasLoadedFakeRwdAd() const override { return false; }
    void LoadFakeRwdAd() override {}
    /// The service never has such a video: once `timeout` seconds have passed, the callback hears that none came.
    /// A new request takes the place of one that is still waiting.
    void LoadAndShowFakeRwdAd(std::function<void(bool)> fakeRwdCallback, float timeout) override;
    void CancelFakeRwdAdLoadAndPlay() override;

private:
    void Listen(engine::Event<>& event, std::string name, void (MediationAdProvider::*handler)());
    void Subscribe();
    void ShowRewardedAd(const RewardCallback& rewardCallback);
    void EndShow(AdState& state, AdState outcome);

    void OnBannerLoaded() { bannerState = AdState::Loaded; }
    void OnBannerLoadFailed() { bannerState = AdState::Failure; }
    void OnInterstitialReady() { interstitialState = AdState::Loaded; }
    void OnInterstitialLoadFailed() { interstitialState = AdState::Failure; }
    void OnInterstitialShown() { interstitialState = AdState::Shown; }
    void OnInterstitialShowFailed() { EndShow(interstitialState, AdState::Failure); }
    void OnInterstitialClosed() { EndShow(interstitialState, AdState::Close); }
    void OnRewardedPaid();
    void OnRewardedShowFailed() { EndShow(rewardedState, AdState::Failure); }
    void OnRewardedClosed() { EndShow(rewardedState, AdState::Close); }

    AdMediationSdk& sdk;
    bool initDone = false;
    bool showing = false;
    AdState bannerState = AdState::Nil;
    AdState interstitialState = AdState::Nil;
    AdState rewardedState = AdState::Nil;
    engine::RoutineHandle rewardedCor;
    RewardCallback rewardedCallback;
    engine::RoutineHandle fakeRewardedCor;
};

}  // namespace kestrix
