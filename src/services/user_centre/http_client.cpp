/*
 * Sends a signed form to the user centre and hands back the text of the reply. The form comes from
 * the request itself, and its length decides whether it travels in the address or as the body. A
 * failed attempt is followed by a pause and at most one more.
 */
#include "services/user_centre/http_client.h"

#include <chrono>

#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "services/http/transfer.h"
#include "services/user_centre/http_request.h"

namespace QV::Network {
namespace {

constexpr std::chrono::milliseconds kRetryPause(500);

/// The mark also comes as question marks, from a server that has passed it through ASCII.
std::string WithoutByteOrderMark(std::string text) {
    if (text.size() > 3 && (text.starts_with("\xEF\xBB\xBF") || text.starts_with("???"))) text.erase(0, 3);
    return text;
}

}  // namespace

std::string HttpClient::USER_CENTER() {
    return engine::Settings::Get(GameSettings::kUserCentreAddress);
}

std::string HttpClient::USERAGENT() {
    return engine::Settings::Get(GameSettings::kUserCentreUserAgent);
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& req, HttpData_Completeness* completeness) const {
    http::Request request{.method = "POST",
                          .url = req.url.empty() ? BaseUrl() : req.url,
                          .userAgent = USERAGENT(),
                          .timeoutMs = TIME_OUT};
    if (request.url.empty()) return std::nullopt;

    const std::string form = req.toJson(completeness);
    // A form of exactly 1024 characters still goes into the address, and `body` then stays empty,
    // which the retry test below relies on.
    if (form.size() <= MAX_URL_LENGTH) {
        request.url += (request.url.find('?') == std::string::npos ? '?' : '&') + form;
    } else {
        request.body = form;
        request.contentType = "application/x-www-form-urlencoded";
    }

    for (int attempt = 1;; ++attempt) {
        http::Reply reply = http::Perform(request);
        if (reply.ok) return WithoutByteOrderMark(std::move(reply.text));
        // A form in the address gets its second attempt after any failure, but one in the body
        // gets none once `sendFailed` is set.
        if (attempt == RETRY_TIMES || (reply.sendFailed && !request.body.empty())) return std::nullopt;
        std::this_thread::sleep_for(kRetryPause);
    }
}

}  // namespace QV::Network
