#pragma once

#include <memory>

#include "framework/singleton.h"
#include "services/ad_provider.h"

namespace kestrix {

/// The one way to advertisements. Test `IsInitialized` first: without a provider the other operations throw.
/// Screens ask for a rewarded video through `RewardedAdRequest`.
class AdManager : public nudra::NudraSingleton<AdManager> {
public:
    /// Whether the banner and interstitials may appear. Rewarded videos ignore it.
    static inline bool AdEnable = true;

    static bool IsInitialized();

    void Init(std::shared_ptr<AdProvider> value) { provider = std::move(value); }
    /// Null until the advertisement policy has started.
    AdProvider* adProvider() const { return provider.get(); }

    AdState bannerState() const { return Provider().GetBannerState(); }
    void CreateBanner() { Provider().CreateBanner({}); }
    void DestoryBanner() { Provider().DestoryBanner(); }
    void SetBannerVisible(bool visible) { Provider().SetBannerVisible(visible); }

    AdState interstitialAdState() const { return Provider().GetInterstitialAdState(); }
    void LoadInterstitialAd() { Provider().LoadInterstitialAd(); }
    /// Do not wait for `OnClose`: a provider need not call it.
    void ShowInterstitialAd(std::function<void()> OnClose = {}) { Provider().ShowInterstitialAd(std::move(OnClose)); }

    bool HasLoadedRewardedAd() const { return Provider().HasLoadedRewardedAd(); }
    void LoadRewardedAd() { Provider().LoadRewardedAd(); }
    /// Waits for a video for `timeout` seconds of game time and shows it. The callback comes only when it pays out:
    /// not when the wait runs out, nor when the player closes the video early.
    void LoadAndShowRewardedAd(AdProvider::RewardCallback rewardCallback, float timeout) {
        Provider().LoadAndShowRewardedAd(std::move(rewardCallback), timeout);
    }
    /// Stops the wait. A video that is showing already goes on, and pays.
    void CancelRewardedAdLoadAndPlay() { Provider().CancelRewardedAdLoadAndPlay(); }

    bool HasLoadedFakeRwdAd() const { return Provider().HasLoadedFakeRwdAd(); }
    void LoadFakeRwdAd() { Provider().LoadFakeRwdAd(); }
    void LoadAndShowFakeRwdAd(std::function<void(bool success)> fakeRwdCallback, float timeout) {
        Provider().LoadAndShowFakeRwdAd(std::move(fakeRwdCallback), timeout);
    }
    void CancelFakeRwdAdLoadAndPlay() { Provider().CancelFakeRwdAdLoadAndPlay(); }

    float LastAdClosedTime() const { return Provider().LastAdClosedTime(); }

private:
    AdProvider& Provider() const;

    std::shared_ptr<AdProvider> provider;
};

/// For a panel that covers the banner's place while it is open. Does nothing before advertisements have started.
void SetBannerVisibleIfReady(bool visible);

}  // namespace kestrix
