#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton.h"

namespace QV::Network {

class HttpData_Completeness;
class HttpRequest;

/// The client of the user centre. It blocks, so it is for a worker thread. Each request has a connection and a reply
/// buffer of its own, so any number may run at once.
class HttpClient {
public:
    /// Milliseconds for one attempt.
    static constexpr int TIME_OUT = 10'000;
    /// Attempts in all.
    static constexpr int RETRY_TIMES = 2;
    /// A longer form is sent as the body instead of in the address.
    static constexpr std::size_t MAX_URL_LENGTH = 1024;

    static HttpClient& getInstance() { return Singleton<HttpClient>::Instance(); }

    // From the settings.
    static std::string USER_CENTER();
    static std::string USERAGENT();

    /// The user centre's address, unless another has been set. Do not set it while a request runs.
    static std::string BaseUrl() { return baseUrl.empty() ? USER_CENTER() : baseUrl; }
    static void SetBaseUrl(std::string url) { baseUrl = std::move(url); }
    static void RevertToUserCenter() { baseUrl.clear(); }
    static bool IsStillInUserCenterMode() { return BaseUrl() == USER_CENTER(); }

    /// The reply without a byte-order mark; nothing when every attempt has failed or there is no address.
    std::optional<std::string> doRequest(const HttpRequest& req, HttpData_Completeness* completeness) const;

private:
    static inline std::string baseUrl;
};

class HttpService : public Singleton<HttpService> {};

/// The low 16 bits of an unsigned number.
struct UInt16Converter {
    constexpr UInt16Converter(std::uint32_t number) : value(static_cast<std::uint16_t>(number)) {}
    constexpr operator std::uint32_t() const { return value; }

    std::uint16_t value;
};

}  // namespace QV::Network
