// The advertisement service as it is on a desktop: a banner strip and a card from the game's own templates.

#include <algorithm>

#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "framework/settings/game_settings.h"
#include "framework/timers.h"
#include "services/sdk/ad_card.h"
#include "services/sdk/ad_mediation_sdk.h"
#include "services/sdk/event_journal.h"

namespace {

constexpr std::string_view kService = "ads";
constexpr std::string_view kBannerTemplate = "Ads/Banner";
constexpr std::string_view kCardTemplate = "Ads/Card";

// Asked afresh at each load and each availability check; no copy of the answer is kept here.
bool Fills() {
    return engine::Settings::Get(GameSettings::kAdsFill);
}

/// Loads take a step, as they would take a while on a phone.
void Soon(std::function<void()> answer) {
    kestrix::Game::DelayedCall(std::move(answer), 0);
}

// Loads answer by event in a later step, while a show that cannot go ahead raises its failure
// event inside the call. Loading and showing meet only in the flags and the banner reference
// below.
class LocalAds final : public AdMediationSdk {
public:
    void SetUserId(std::string_view userId) override { EventJournal::Record(kService, "userId", userId); }
    // The list of units matters for rewarded videos alone; banners and interstitials load whether
    // or not they are listed. Availability is worked out when the delayed answer runs, not at the
    // time of this call.
    void Init(std::string_view, const std::vector<Unit>& units) override {
        offersVideos = std::ranges::count(units, Unit::RewardedVideo) > 0;
        Soon([this] { rewardedAvailabilityChanged(IsRewardedVideoAvailable()); });
    }
    void ValidateIntegration() override {
        for (const std::string_view path : {kBannerTemplate, kCardTemplate}) {
            // The loop goes on after a missing template, so one run names both if both are absent.
            if (!engine::LoadTemplate(path)) engine::Log::Error("The package lacks the template {}", path);
        }
    }
    void TrackNetworkState(bool track) override {
        EventJournal::Record(kService, "trackNetwork", {}, {{"enabled", track}});
    }
    void OnApplicationPause(bool paused) override { EventJournal::Record(kService, paused ? "pause" : "resume"); }

    void LoadBanner() override {
        bannerWanted = true;
        Soon([this] {
            if (!Fills()) return bannerLoadFailed();
            // A strip that is still there is used again, so repeated loads do not stack banners.
            if (!banner) banner = engine::Instantiate(engine::LoadTemplate(kBannerTemplate));
            banner->SurviveLoads();
            // The wish is read when the answer runs. LoadBanner followed at once by HideBanner
            // therefore still raises bannerLoaded, but the strip stays hidden.
            banner->SetActive(bannerWanted);
            bannerLoaded();
        });
    }
    void DisplayBanner() override { WantBanner(true); }
    void HideBanner() override { WantBanner(false); }
    void DestroyBanner() override {
        bannerWanted = false;
        // The exchange empties the reference, so the next load that fills makes a new strip.
        engine::Destroy(std::exchange(banner, nullptr));
    }

    void LoadInterstitial() override {
        Soon([this] {
            // A load that does not fill also clears an interstitial that was ready before.
            hasInterstitial = Fills();
            hasInterstitial ? interstitialReady() : interstitialLoadFailed();
        });
    }
    void ShowInterstitial() override {
        // The flag is spent before the card appears, so a second show needs another load. Two
        // loads in a row still allow one show.
        if (!std::exchange(hasInterstitial, false)) return interstitialShowFailed();
        ShowCard(false, [this](bool) { interstitialClosed(); });
        interstitialShown();
    }

    // ShowRewardedVideo asks this again, so a setting changed since the last availability event
    // still counts.
    bool IsRewardedVideoAvailable() const override { return offersVideos && Fills(); }
    void ShowRewardedVideo() override {
        if (!IsRewardedVideoAvailable()) return rewardedShowFailed();
        // Leaving the card early raises rewardedClosed alone, without payment.
        ShowCard(true, [this](bool watched) {
            // A fault in the code that takes the reward must not leave the video open for ever.
            if (watched) engine::Guarded(nullptr, [this] { rewardedPaid(); });
            rewardedClosed();
        });
    }

private:
    static void ShowCard(bool rewarded, std::function<void(bool watched)> closed) {
        EventJournal::Record(kService, "show", rewarded ? "rewarded" : "interstitial");
        engine::Instantiate(engine::LoadTemplate(kCardTemplate))
            ->GetComponent<AdCard>()
            ->Show(rewarded, std::move(closed));
    }

    // The wish is kept even while there is no strip, and the answer to LoadBanner applies it
    // later.
    void WantBanner(bool wanted) {
        bannerWanted = wanted;
        if (banner) banner->SetActive(wanted);
    }

    // Null until a load has filled, and again after DestroyBanner.
    engine::Ref<engine::Object> banner;
    bool bannerWanted = false;
    bool hasInterstitial = false;
    bool offersVideos = false;
};

}  // namespace

AdMediationSdk& AdMediationSdk::Instance() {
    // The static lives until the program ends, which the delayed answers rely on, since they
    // capture `this`.
    static LocalAds local;
    return local;
}
