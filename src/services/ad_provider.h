#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kestrix {

enum class AdState { Nil, Request, Loaded, Shown, Hide, Failure, Close };

std::string_view AdStateName(AdState state);

/// A source of banners, interstitials and rewarded videos.
class AdProvider {
public:
    using RewardCallback = std::function<void(bool success, const std::string& item, int amount)>;

    virtual ~AdProvider() = default;

    virtual bool IsSdkInitialized() const = 0;

    virtual AdState GetBannerState() const = 0;
    virtual void CreateBanner(std::function<void(const std::string&, float)> OnBannerLoaded) = 0;
    virtual void DestoryBanner() = 0;
    virtual void SetBannerVisible(bool visible) = 0;

    virtual AdState GetInterstitialAdState() const = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd(std::function<void()> OnClose) = 0;

    virtual bool HasLoadedRewardedAd() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadAndShowRewardedAd(RewardCallback rewardCallback, float timeout) = 0;
    virtual void CancelRewardedAdLoadAndPlay() = 0;

    virtual bool HasLoadedFakeRwdAd() const = 0;
    virtual void LoadFakeRwdAd() = 0;
    virtual void LoadAndShowFakeRwdAd(std::function<void(bool success)> fakeRwdCallback, float timeout) = 0;
    virtual void CancelFakeRwdAdLoadAndPlay() = 0;

    virtual void OnApplicationPause(bool isPaused) = 0;

    /// A full-screen advertisement is open. Another one is then not shown.
    virtual bool IsShowing() const = 0;

    /// Calls a declared event handler by name, for a native side that can only send texts. Throws
    /// `std::invalid_argument` for an unknown name, a wrong count or a text that is not the number expected.
    void InvokeEvent(std::string_view funcName, const std::vector<std::string>& strArgs);

    /// When a full-screen advertisement was last closed, on the game clock.
    float LastAdClosedTime() const { return lastAdClosedTime; }
    void SetLastAdClosedTime(float seconds) { lastAdClosedTime = seconds; }

protected:
    /// Makes a handler known to `InvokeEvent`. Its parameters are integers, floats or texts.
    template <class Provider, class... Parameters>
    void DeclareEvent(std::string name, void (Provider::*handler)(Parameters...)) {
        const auto call = [this, handler](const std::vector<std::string>& texts) {
            [[maybe_unused]] auto text = texts.begin();
            // Braces, because they convert from left to right.
            const std::tuple<std::decay_t<Parameters>...> arguments{Convert<std::decay_t<Parameters>>(*text++)...};
            std::apply(std::bind_front(handler, static_cast<Provider*>(this)), arguments);
        };
        events[std::move(name)] = {sizeof...(Parameters), call};
    }

private:
    struct DeclaredEvent {
        std::size_t parameterCount;
        std::function<void(const std::vector<std::string>&)> call;
    };

    template <class T>
    static T Convert(const std::string& text);

    std::map<std::string, DeclaredEvent, std::less<>> events;
    float lastAdClosedTime = 0;
};

}  // namespace kestrix
