// The reporting services as they are on a desktop: each call becomes a line of the journal.

#include "engine/platform/device.h"
#include "services/sdk/analytics_sdk.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/event_journal.h"
#include "services/sdk/game_statistics_sdk.h"
#include "services/sdk/social_sdk.h"
#include "services/sdk/statistics_sdk.h"

namespace {

using EventJournal::Record;

// Keeps no state and answers inside the call: CheckDependencies and FetchConfig run their
// completions before they return, so a caller must have finished its own preparations first.
class LocalAnalytics final : public AnalyticsSdk {
public:
    void CheckDependencies(std::function<void(std::string_view)> checked) override { checked(kAvailable); }
    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        Record(kService, "event", name, parameters);
    }
    // The property is the name and its value a parameter:
    // "name":"CONTRAST_TEST","parameters":{"value":"3"}.
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Record(kService, "userProperty", name, {{"value", std::string(value)}});
    }

    // There is no remote side, so the defaults are all that a fetch can give.
    void SetConfigDefaults(const EventParameters& defaults) override {
        Record(kService, "configDefaults", {}, defaults);
    }
    // Reports success so that the caller goes on to activate the configuration. The fetch itself
    // leaves no line in the journal, the activation does.
    void FetchConfig(std::function<void(bool)> done) override { done(true); }
    void ActivateFetchedConfig() override { Record(kService, "activateConfig"); }
    // The key makes no difference, because the values come from the defaults alone.
    std::string ConfigSource(std::string_view) const override { return "default"; }

private:
    static constexpr std::string_view kService = "analytics";
};

// Counts as initialised only after Init, so code that polls IsInitialized waits until somebody has
// called it.
class LocalSocial final : public SocialSdk {
public:
    bool IsInitialized() const override { return ready; }
    /// It has no window with which to hide the game.
    void Init(std::function<void()> initialized, std::function<void(bool)>) override {
        // Set before the callback, because the callback may ask: SocialSdkManager::OnInitialized
        // checks IsInitialized and would log a failure if this came second.
        ready = true;
        // Calling an empty std::function throws, so a caller that wants no answer may pass none.
        if (initialized) initialized();
    }
    void ActivateApp() override { Record(kService, "activate"); }
    void LogAppEvent(std::string_view name, std::optional<int> valueToSum, const EventParameters& parameters) override {
        EventParameters all = parameters;
        // Tests whether a sum was given, not its value, so a sum of 0 is recorded too. It comes
        // last, and would replace a parameter of the same name when the JSON is built.
        if (valueToSum) all.emplace_back("valueToSum", *valueToSum);
        Record(kService, "event", name, all);
    }

private:
    static constexpr std::string_view kService = "social";
    bool ready = false;
};

class LocalStatistics final : public StatisticsSdk {
public:
    // The app key is left unnamed and out of the journal; only the channel is written.
    void Start(std::string_view, std::string_view channel) override {
        Record(kService, "start", {}, {{"channel", std::string(channel)}});
    }
    void SetLogEnabled(bool enabled) override { Record(kService, "logging", {}, {{"enabled", enabled}}); }
    // The level goes into the name field, which Record leaves out when it is empty.
    void StartLevel(std::string_view level) override { Record(kService, "startLevel", level); }
    void FinishLevel(std::string_view level) override { Record(kService, "finishLevel", level); }

private:
    static constexpr std::string_view kService = "statistics";
};

// Writes lines without the account's id. To tell whose they are, look back to the last "account"
// line, which SetAccount writes.
class LocalAccount final : public GameStatisticsAccount {
public:
    void SetAccountType(Type type) override {
        // Everything but Anonymous is recorded as registered, so a further account type would need
        // a case of its own here.
        Record(kService, "accountType", type == Type::Anonymous ? "anonymous" : "registered");
    }
    void SetGameServer(std::string_view server) override { Record(kService, "gameServer", server); }
    void SetLevel(int level) override { Record(kService, "accountLevel", {}, {{"level", level}}); }

private:
    // The same name as in LocalGameStatistics, so the lines of the account and its service can be
    // picked out together.
    static constexpr std::string_view kService = "gameStatistics";
};

class LocalGameStatistics final : public GameStatisticsSdk {
public:
    void Start(std::string_view, std::string_view channel) override {
        Record(kService, "start", {}, {{"channel", std::string(channel)}});
    }
    std::string DeviceId() const override { return engine::Device::UniqueId(); }
    std::shared_ptr<GameStatisticsAccount> SetAccount(std::string_view accountId) override {
        Record(kService, "account", accountId);
        // Each call makes a new object, even for the same id, and none is kept here; the account
        // lives as long as its holders do.
        return std::make_shared<LocalAccount>();
    }

    void MissionBegun(std::string_view missionId) override { Record(kService, "missionBegun", missionId); }
    void MissionCompleted(std::string_view missionId) override { Record(kService, "missionCompleted", missionId); }
    // The reason travels as a parameter, so the name field holds the mission's id in all three
    // mission calls.
    void MissionFailed(std::string_view missionId, std::string_view reason) override {
        Record(kService, "missionFailed", missionId, {{"reason", std::string(reason)}});
    }

private:
    static constexpr std::string_view kService = "gameStatistics";
};

class LocalAttribution final : public AttributionSdk {
public:
    // The app token stays out of the journal, and the deep-link callback is not called.
    // EventParameters has no type for fractions, so the delay is cut to whole seconds: 2.8 is
    // written as 2.
    void Start(const Config& config) override {
        Record(kService, "start", {},
               {{"environment", config.environment},
                {"logLevel", config.logLevel},
                {"delaySeconds", static_cast<int>(config.startDelaySeconds)}});
    }
    std::string DeviceId() const override { return engine::Device::UniqueId(); }
    void AddSessionParameter(std::string_view name, std::string_view value) override {
        Record(kService, "sessionParameter", name, {{"value", std::string(value)}});
    }
    // Nothing is held back here during the start delay, so there is nothing to release and the
    // call is merely recorded.
    void SendFirstPackages() override { Record(kService, "sendFirstPackages"); }
    void Track(const Event& event) override {
        // Only the name identifies the event here, as the token must not be written. The braces
        // build a new list from the two iterators, turning each pair of strings into a pair that
        // holds the variant.
        Record(kService, "event", event.name, {event.callbackParameters.begin(), event.callbackParameters.end()});
    }

private:
    static constexpr std::string_view kService = "attribution";
};

}  // namespace

AnalyticsSdk& AnalyticsSdk::Instance() {
    // Built on first use and kept until the program ends, so callbacks may hold a reference to it,
    // as the one in FetchRemoteConfig does.
    static LocalAnalytics local;
    return local;
}

SocialSdk& SocialSdk::Instance() {
    static LocalSocial local;
    return local;
}

StatisticsSdk& StatisticsSdk::Instance() {
    static LocalStatistics local;
    return local;
}

GameStatisticsSdk& GameStatisticsSdk::Instance() {
    static LocalGameStatistics local;
    return local;
}

AttributionSdk& AttributionSdk::Instance() {
    static LocalAttribution local;
    return local;
}
