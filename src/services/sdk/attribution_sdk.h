#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The install-attribution service. It takes events whether or not it has been started.
class AttributionSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    struct Config {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        float startDelaySeconds = 0;
        std::function<void(const std::string& link)> deferredDeeplink;
    };

    /// The token is what the service knows an event by. It is a secret, so records show the name instead.
    struct Event {
        std::string name;
        std::string token;
        Parameters callbackParameters;
    };

    static AttributionSdk& Instance();
    virtual ~AttributionSdk() = default;

    virtual void Start(const Config& config) = 0;
    virtual std::string DeviceId() const = 0;
    virtual void AddSessionParameter(std::string_view name, std::string_view value) = 0;
    /// Releases what the start delay has held back.
    virtual void SendFirstPackages() = 0;
    virtual void Track(const Event& event) = 0;
};
