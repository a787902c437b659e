#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The service that fills advertisements. Its events come on the main thread, and never while the game is suspended.
class AdMediationSdk {
public:
    enum class Unit { Interstitial, RewardedVideo, Banner };

    static AdMediationSdk& Instance();
    virtual ~AdMediationSdk() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Init(std::string_view appKey, const std::vector<Unit>& units) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void TrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    /// The standard size, at the bottom of the screen. It shows once it has loaded, unless it has been hidden.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    /// The service loads these by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    engine::Event<> bannerLoaded, bannerLoadFailed;
    engine::Event<> interstitialReady, interstitialLoadFailed;
    engine::Event<> interstitialShown, interstitialShowFailed, interstitialClosed;
    engine::Event<bool> rewardedAvailabilityChanged;
    /// A video that was watched to its end pays, and then closes.
    engine::Event<> rewardedPaid, rewardedShowFailed, rewardedClosed;
};
