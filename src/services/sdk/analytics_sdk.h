#pragma once

#include <functional>
#include <string_view>

#include "services/sdk/event_parameters.h"

/// The analytics service and its remote configuration. Completions come on the main thread, maybe inside the call.
class AnalyticsSdk {
public:
    static constexpr std::string_view kEventAppOpen = "app_open";
    static constexpr std::string_view kEventLevelStart = "level_start";
    static constexpr std::string_view kEventLevelEnd = "level_end";
    static constexpr char kParameterLevel[] = "level";
    static constexpr char kParameterSuccess[] = "success";
    static constexpr std::string_view kAvailable = "available";

    static AnalyticsSdk& Instance();
    virtual ~AnalyticsSdk() = default;

    /// The status is `kAvailable`, or says what is missing.
    virtual void CheckDependencies(std::function<void(std::string_view status)> checked) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void SetConfigDefaults(const EventParameters& defaults) = 0;
    virtual void FetchConfig(std::function<void(bool fetched)> done) = 0;
    virtual void ActivateFetchedConfig() = 0;
    /// Where the key's present value comes from, for the log.
    virtual std::string ConfigSource(std::string_view key) const = 0;
};
