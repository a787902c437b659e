/*
 * Brings up the services and settles the player's A/B group. InitContrastTest has to run before
 * the social and analytics start-ups, because the CONTRAST_NEW mark that it sets or clears decides
 * whether they report the group. Those two go on in callbacks, which may run inside the call that
 * starts them. The time scale saved by OnHideApp is shared by everyone who calls it,
 * SocialSdkManager included.
 */
#include "services/service_startup.h"

#include <optional>

#include "data/profile/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "services/attribution_helper.h"
#include "services/contrast_test.h"
#include "services/gms.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/social_sdk.h"
#include "services/sdk/statistics_sdk.h"

namespace ServiceStartup {
namespace {

using engine::Preferences;
using kestrix::ContrastTest;

constexpr char kMediationSwitch[] = "mediation_enable";

// Holds a value only while the game is covered.
std::optional<float> scaleBeforeHiding;

// The presence of the key is what counts; its value is not read.
bool GroupIsNew() {
    return Preferences::HasKey(ContrastTest::CONTRAST_NEW);
}

// Stores the group and marks it as new before reporting it. The social report may have to wait for
// its service and so runs as a routine on `host`, while the attribution helper is told at once.
// The mark stays until InitContrastTest next finds a valid group.
int DrawGroup(engine::Component& host) {
    const int groupId = ContrastTest::RandomGroupId();
    Preferences::SetInt(ContrastTest::CONTRAST_TEST_KEY(), groupId);
    Preferences::SetInt(ContrastTest::CONTRAST_NEW, 1);
    host.StartRoutine(LogContrastTestGroupIdInSocial(groupId));
    kestrix::AttributionHelper::Instance().LogABTestingGroupId(groupId);
    return groupId;
}

void FetchRemoteConfig(AnalyticsSdk& analytics) {
    // Must come before the fetch, whose completion may run inside the call. If the fetch fails,
    // these defaults stay in force.
    analytics.SetConfigDefaults({{kMediationSwitch, 1}});
    analytics.FetchConfig([&analytics](bool fetched) {
        if (!fetched) return;
        analytics.ActivateFetchedConfig();
        engine::Log::Info("{}: {}", kMediationSwitch, analytics.ConfigSource(kMediationSwitch));
    });
}

void OnAnalyticsChecked(std::string_view status) {
    // Any other status ends the analytics start-up here: no events are logged and no configuration
    // is fetched.
    if (status != AnalyticsSdk::kAvailable) return engine::Log::Error("Analytics cannot start: {}", status);

    AnalyticsSdk& analytics = AnalyticsSdk::Instance();
    analytics.LogEvent(AnalyticsSdk::kEventAppOpen);
    if (GroupIsNew()) {
        const std::string group = std::to_string(kestrix::GMS::ABTestId());
        // For group 3 this logs EVT_CONTRAST_TEST_3 and sets the user property to "3".
        analytics.LogEvent("EVT_CONTRAST_TEST_" + group);
        analytics.SetUserProperty("CONTRAST_TEST", group);
    }
    analytics.LogEvent("EVT_VERSION_OPEN_" + engine::Application::Version());
    FetchRemoteConfig(analytics);
}

}  // namespace

void InitContrastTest(engine::Component& host, int param) {
    const int wanted = param == -1 ? kestrix::GMS::ABTestId() : param;
    // -1 stands for no group, both as the argument and as a stored id, so it is ruled out before
    // the id is validated.
    const bool valid = wanted != -1 && ContrastTest::ValidateGroupId(wanted);
    engine::Log::Info("kestrix.ContrastTest.CONTRAST_NEW contrastGroupId={}", valid ? wanted : -1);

    // A group that was already there is not new, so clearing the mark keeps the later start-ups
    // from reporting it again. When there is no valid group, DrawGroup sets the mark instead.
    if (valid) Preferences::DeleteKey(ContrastTest::CONTRAST_NEW);
    ContrastTest::Init(valid ? wanted : DrawGroup(host));
}

// Checks once a step and goes on waiting for as long as the service is not initialised. The id is
// taken by value, so it outlives the caller's variable.
engine::Routine LogContrastTestGroupIdInSocial(int groupId) {
    SocialSdk& social = SocialSdk::Instance();
    while (!social.IsInitialized()) co_await engine::NextStep();
    social.LogAppEvent(SocialSdk::kEventCompletedRegistration, {},
                       {{SocialSdk::kParameterRegistrationMethod, ContrastTest::GetGroupName(groupId)}});
}

void InitSocialSdk() {
    SocialSdk& social = SocialSdk::Instance();
    // A service that is already running is not initialised twice, but the follow-up still happens.
    if (social.IsInitialized()) return OnSocialSdkInitialized();
    social.Init(&OnSocialSdkInitialized, &OnHideApp);
}

void OnSocialSdkInitialized() {
    SocialSdk& social = SocialSdk::Instance();
    social.ActivateApp();
    // ActivateApp is called on every start, the two events below only while the group is new.
    if (!GroupIsNew()) return;
    social.LogAppEvent("EVT_VERSION_OPEN", {}, {{"version", engine::Application::Version()}});
    social.LogAppEvent("EVT_CONTRAST_TEST", {}, {{"CONTRAST_ID", kestrix::GMS::ABTestId()}});
}

// Takes repeated calls. At scale 1, the first hide saves 1 and stops time; a second hide keeps the
// saved 1 instead of overwriting it with 0, and the next show restores 1. A show without a hide
// leaves the scale alone.
void OnHideApp(bool isGameShown) {
    if (isGameShown) {
        if (scaleBeforeHiding) engine::Time::SetScale(*scaleBeforeHiding);
        scaleBeforeHiding.reset();
    } else {
        if (!scaleBeforeHiding) scaleBeforeHiding = engine::Time::Scale();
        engine::Time::SetScale(0);
    }
}

void InitAnalyticsSdk() {
    AnalyticsSdk::Instance().CheckDependencies(&OnAnalyticsChecked);
}

void InitEventService() {
    const auto gms = kestrix::GMS::instance();
    // Without this check a second call would add another listener, and each change of the coins
    // would be reported twice.
    if (gms->HasInit()) return;
    gms->Init();
    Player::coinsChanged.Add(gms.Get(), [](int amount, const std::string& reason, int balance) {
        kestrix::AttributionHelper::Instance().LogMoneyChange("gold", amount, reason, balance, "");
    });
}

void InitStatisticsSdk() {
    StatisticsSdk::Instance().Start(engine::Settings::Get(GameSettings::kStatisticsAppKey), "AppMarket");
    StatisticsSdk::Instance().SetLogEnabled(false);
}

}  // namespace ServiceStartup
