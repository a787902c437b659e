#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/sdk/event_parameters.h"

/// The social network's app events.
class SocialSdk {
public:
    static constexpr std::string_view kEventCompletedRegistration = "completed_registration";
    static constexpr char kParameterRegistrationMethod[] = "registration_method";

    static SocialSdk& Instance();
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `initialized` may come inside the call. `hidden` tells when a window of the service covers or uncovers the game.
    virtual void Init(std::function<void()> initialized, std::function<void(bool isGameShown)> hidden) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<int> valueToSum,
                             const EventParameters& parameters) = 0;
};
