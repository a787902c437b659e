/*
 * Decides when banners and interstitials appear, driven by scene changes, battle ends, screens and
 * focus. `Start` installs the provider and the listeners, `Update` keeps advertisements loading,
 * and the event handlers start `PlayInterstitialAd`, which waits a limited time for a loaded one.
 * Two stored numbers hold advertisements back: the count of starts, for those at start-up and
 * after focus, and the highest stage, for preloading and creating the banner.
 */
#include "services/ad_perception.h"

#include "engine/core/math.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "services/ad_manager.h"
#include "services/attribution_helper.h"
#include "services/cs_ad_manager.h"
#include "services/gms_ext.h"
#include "services/mediation_ad_provider.h"
#include "services/sdk/ad_mediation_sdk.h"

namespace kestrix {
namespace {

using engine::Preferences;

constexpr int kPreloadFrames = 100;
constexpr float kStartupWaitSeconds = 10;
constexpr float kWaitSeconds = 5;
constexpr float kFocusDelaySeconds = 2;
constexpr float kQuietSecondsAfterAd = 5;

bool InterstitialLoaded() {
    return AdManager::IsInitialized() && AdManager::Instance().interstitialAdState() == AdState::Loaded;
}

bool InBattleScene() {
    // Matches the text anywhere in the scene's name, so renaming a scene can change where
    // interstitials are held back.
    return engine::Scenes::ActiveName().find("Bake") != std::string::npos;
}

}  // namespace

void AdPerception::Describe(engine::Schema<AdPerception>& schema) {
    schema.Field("noAdStartupCount", &AdPerception::noAdStartupCount);
}

void AdPerception::OnCreate() {
    // This start is counted before anything tests the count. The sum stops at the largest integer;
    // wrapping to a negative one would make an old player look new.
    Preferences::SetInt(kStartupCountKey, engine::SaturatingAdd(Preferences::GetInt(kStartupCountKey), 1));
    needShowAdOnStartup = true;
    GetObject()->SurviveLoads();
}

void AdPerception::Start() {
    AdManager& ads = AdManager::Instance();
    if (!ads.adProvider()) ads.Init(std::make_shared<MediationAdProvider>(AdMediationSdk::Instance()));

    Messenger::AddListener(Events::kUiOpen, this, &AdPerception::OnUIOpen);
    Messenger::AddListener(Events::kUiClose, this, &AdPerception::OnUIClose);
    Messenger::AddListener(Events::kBattleEnd, this, &AdPerception::OnBattleEnd);
    engine::Scenes::activeChanged.Add(this, &AdPerception::OnSceneChange);
}

void AdPerception::Update() {
    if (!AdManager::AdEnable || !AdManager::IsInitialized() || !gameEntered || !isOverNoAdLevel()) return;
    // Only frames that pass the tests above count, so loading is tried on every 100th of them.
    if (++frameCount < kPreloadFrames) return;
    frameCount = 0;

    AdManager& ads = AdManager::Instance();
    const AdState state = ads.interstitialAdState();
    // One that is on its way or ready is left alone; from the other states a new one is requested.
    if (state != AdState::Request && state != AdState::Loaded) ads.LoadInterstitialAd();
    ads.LoadRewardedAd();
}

void AdPerception::OnApplicationFocus(bool focus) {
    if (!AdManager::IsInitialized()) return;
    // Stopped on both changes, so leaving and returning within the delay does not leave two checks
    // running.
    cor.Stop();
    if (focus) cor = StartRoutine(CheckAfterFocus());
    AttributionHelper::Instance().OnAppFocus(focus);
}

void AdPerception::OnAppPause(bool paused) {
    if (AdManager::IsInitialized()) AdManager::Instance().adProvider()->OnApplicationPause(paused);
}

void AdPerception::OnSceneChange(const std::string&, const std::string& current) {
    if (!AdManager::AdEnable || !AdManager::IsInitialized()) return;
    ShowBanner();
    if (current != "Game") return;

    gameEntered = true;
    if (needShowAdOnStartup && IsOverNoAdStartups()) {
        // Cleared before the routine starts, so entering "Game" again does not ask for a second
        // one. During the first starts it stays set, and `CheckAfterFocus` then does nothing.
        needShowAdOnStartup = false;
        StartRoutine(PlayInterstitialAd(kStartupWaitSeconds));
    }
}

void AdPerception::OnBattleEnd(int level) {
    if (Preferences::GetInt(kMaxLevelKey) < level) Preferences::SetInt(kMaxLevelKey, level);
    // Compares the stage just ended, not the highest one, so replaying an early stage brings no
    // interstitial.
    if (AdManager::IsInitialized() && level >= nudra::CSAdManager::InterstitialAdLevel()) {
        StartRoutine(PlayInterstitialAd(kWaitSeconds));
    }
}

void AdPerception::OnUIOpen(UIEnum ui) {
    currUI = ui;
    if (ui == UIEnum::Store) SetBannerVisibleIfReady(false);
}

void AdPerception::OnUIClose(UIEnum ui) {
    if (ui == UIEnum::Store) SetBannerVisibleIfReady(true);
}

bool AdPerception::isOverNoAdLevel() {
    return Preferences::GetInt(kMaxLevelKey) >= nudra::CSAdManager::ADUnlockLevel();
}

bool AdPerception::IsOverNoAdStartups() const {
    // With a limit of 3, starts 1 to 3 are spared and the fourth, where 4 > 3, is the first to
    // qualify.
    return Preferences::GetInt(kStartupCountKey) > noAdStartupCount;
}

void AdPerception::ShowBanner() {
    AdManager& ads = AdManager::Instance();
    const AdState state = ads.bannerState();
    // Created only when there is none or the last try failed, so a scene change does not create a
    // second banner.
    if ((state == AdState::Nil || state == AdState::Failure) && isOverNoAdLevel()) ads.CreateBanner();
    ads.SetBannerVisible(true);
}

engine::Routine AdPerception::CheckAfterFocus() {
    co_await engine::Seconds(kFocusDelaySeconds);
    if (needShowAdOnStartup || !IsOverNoAdStartups()) co_return;
    // Returning from an advertisement closed at 100 s, the check runs at about 102 s, and 2 is not
    // more than 5, so no other follows at once.
    if (engine::Time::Now() - AdManager::Instance().LastAdClosedTime() > kQuietSecondsAfterAd) {
        StartRoutine(PlayInterstitialAd(kWaitSeconds));
    }
}

// Callers test `IsInitialized` first, because reading the state after the wait throws without a
// provider.
engine::Routine AdPerception::PlayInterstitialAd(float expiredSec) {
    if (!AdManager::AdEnable) co_return;
    const double deadline = engine::Time::PreciseNow() + expiredSec;
    // The wait ends for either reason, so the state is tested again below.
    co_await engine::Until([deadline] { return InterstitialLoaded() || engine::Time::PreciseNow() > deadline; });

    AdManager& ads = AdManager::Instance();
    if (!InterstitialLoaded()) {
        // One that was asked for and did not come is an error. Before the stage that unlocks them none is ever asked
        // for, which is normal play.
        const AdState state = ads.interstitialAdState();
        if (state == AdState::Nil) {
            engine::Log::Warning("Interstitial ad error state {}", AdStateName(state));
        } else {
            engine::Log::Error("Interstitial ad error state {}", AdStateName(state));
        }
    } else if (!InBattleScene() && !ads.adProvider()->IsShowing()) {
        ads.ShowInterstitialAd();
        GMSExt::LogInterstitialAd("CS_LEVEL_END");
    }
}

}  // namespace kestrix
