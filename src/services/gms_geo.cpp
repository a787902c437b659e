/*
 * Finds a country by asking up to three sources in turn, and repeats the round until one has
 * answered. The failure callback of one source starts the next, so their order lives in the nested
 * callbacks of RequestGeo. The public services answer in JSON, the last source in bare text. A
 * success ends in UpdateGeo, whose flag geoUpdated stops the loop.
 */
#include "engine/core/log.h"
#include "framework/settings/game_settings.h"
#include "services/gms.h"
#include "services/http/json_requests.h"
#include "services/http/url.h"

namespace kestrix {
namespace {

constexpr float kGeoRetrySeconds = 30;

std::string TextField(const nlohmann::json& reply, const char* name) {
    // For anything but an object, a discarded value included, find gives end(), so an unreadable
    // reply yields an empty string.
    const auto field = reply.find(name);
    return field != reply.end() && field->is_string() ? field->get<std::string>() : "";
}

// The country in a public service's reply, or nothing.
std::string CountryOfService1(const nlohmann::json& reply) {
    return TextField(reply, "status") == "success" ? TextField(reply, "countryCode") : "";
}

std::string CountryOfService2(const nlohmann::json& reply) {
    return TextField(reply, "country");
}

void AskPublicService(int number, std::string (*countryOf)(const nlohmann::json&), GMS::OnCountry onSuccess,
                      std::function<void()> onFail) {
    const std::string url =
        http::ServerUrl(number == 1 ? GameSettings::kHostPublicGeo1 : GameSettings::kHostPublicGeo2, "/json");
    // Get never calls back for an empty address, so the failure is passed on here; otherwise the
    // chain would stop.
    if (url.empty()) return onFail();

    HttpClient::instance()->Get(url, [=](const std::string& reply) {
        engine::Log::Info("Geo{} OK: {}", number, http::Excerpt(reply));
        // After a failed request the reply is an error's text such as "HTTP status 404". That is
        // no JSON, so the country stays empty and onFail runs.
        const std::string country = countryOf(ParseReply(reply));
        country.empty() ? onFail() : onSuccess(country);
    });
}

}  // namespace

engine::Routine GMS::KeepRequestingGeo() {
    while (!geoUpdated) {
        RequestGeo();
        co_await engine::Seconds(kGeoRetrySeconds);
    }
}

void GMS::RequestGeo() {
    if (geoUpdated) return;
    const OnCountry found = [this](const std::string& country) { UpdateGeo(country); };
    TryGeo1(found, [this, found] { TryGeo2(found, [this] { TryGeoPage(); }); });
}

void GMS::TryGeo1(OnCountry onSuccess, std::function<void()> onFail) {
    AskPublicService(1, &CountryOfService1, std::move(onSuccess), std::move(onFail));
}

void GMS::TryGeo2(OnCountry onSuccess, std::function<void()> onFail) {
    AskPublicService(2, &CountryOfService2, std::move(onSuccess), std::move(onFail));
}

void GMS::TryGeoPage() {
    HttpClient::instance()->Send({.url = http::ServerUrl(GameSettings::kHostGeo, "/geo.php")},
                                 [this](const http::Reply& reply) {
                                     // This needs Send, because Get would hand over an error's
                                     // text, which could not be told from a country.
                                     if (reply.ok && !reply.text.empty()) UpdateGeo(reply.text);
                                 });
}

void GMS::UpdateGeo(const std::string& country) {
    engine::Log::Info("Geo OK: {}", http::Excerpt(country));
    SetGeo(country);
    geoUpdated = true;
}

}  // namespace kestrix
