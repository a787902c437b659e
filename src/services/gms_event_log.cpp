/*
 * Sends events and advertisement impressions to the log server, and keeps in the preferences those
 * it does not accept. The shorter `LogEvent` overloads fill in time and identity and end in the
 * one that sends. An event answered by anything but "OK" joins the end of a text queue;
 * `ResendEvent` takes the oldest off and sends it the same way, so a renewed refusal puts it at
 * the end again. Impressions gather in a comma-separated string that `ReportAdImp` sends in one
 * request.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "framework/settings/game_settings.h"
#include "framework/util/utils.h"
#include "services/gms.h"
#include "services/http/http_client.h"
#include "services/http/url.h"

namespace kestrix {
namespace {

using engine::Preferences;
using std::to_string;

constexpr char kResendKey[] = "RESEND_EVTS_KEY";
constexpr char kImpressionsKey[] = "ADUNIT_IMPS";
/// What the event log knows a phone of this kind by.
constexpr int kPlatformNumber = 11;

// Ids, group and version are read at the time of the call, so an event rebuilt from the queue
// carries today's values and only its own time, code and data.
GMSEvent MakeEvent(int timestamp, int evtCode, const std::string& evtData) {
    return {.uid = GMS::UID(),
            .ad_id = GMS::ADID(),
            .pf = kPlatformNumber,
            .abtest_id = GMS::ABTestId(),
            .game_ver = engine::Application::Version(),
            .evt_code = evtCode,
            .evt_data = evtData,
            .addtime = timestamp,
            .gms_ver = GMS::GMS_VER};
}

void AppendTo(const char* key, const std::string& text) {
    Preferences::SetString(key, Preferences::GetString(key) + text);
}

std::string LogUrl(const http::Fields& query = {}) {
    return http::ServerUrl(GameSettings::kHostEventLog, "/gmsse", query);
}

}  // namespace

void GMS::LogEvent(int evtCode, const std::string& evtData, Respond respond) {
    LogEvent(Utils::timestamp(), evtCode, evtData, std::move(respond));
}

void GMS::LogEvent(int timestamp, int evtCode, const std::string& evtData, Respond respond) {
    LogEvent(MakeEvent(timestamp, evtCode, evtData), std::move(respond));
}

void GMS::LogEvent(const GMSEvent& evt, Respond respond) {
    const std::string url = LogUrl({{"id", evt.uid},
                                    {"ad", evt.ad_id},
                                    {"pf", to_string(evt.pf)},
                                    {"ab", to_string(evt.abtest_id)},
                                    {"gv", evt.game_ver},
                                    {"ec", to_string(evt.evt_code)},
                                    {"ed", evt.evt_data},
                                    {"ts", to_string(evt.addtime)},
                                    {"gm", to_string(evt.gms_ver)}});
    HttpClient::instance()->Get(url, [evt, respond](const std::string& reply) {
        const bool accepted = reply == "OK";
        if (!accepted) PushResendEvt(evt);
        if (respond) respond(accepted);
    });
}

void GMS::ResendEvent() {
    GMSEvent evt;
    // The address is checked first, because popping already removes the entry from the saved
    // queue.
    if (!LogUrl().empty() && TryPopResendEvt(evt)) LogEvent(evt);
}

void GMS::PushResendEvt(const GMSEvent& evt) {
    // An entry is one line of three fields: the data "a&b" gives "1000&2&a%26b". The encoding
    // keeps an '&' or a line break in the data from splitting the entry.
    AppendTo(kResendKey, fmt::format("\n{}&{}&{}", evt.addtime, evt.evt_code, http::PercentEncode(evt.evt_data)));
}

bool GMS::TryPopResendEvt(GMSEvent& evt) {
    // Each entry begins with a line break. Trimming drops the foremost one, so the first line is
    // the oldest entry.
    const std::string queue(engine::Trim(Preferences::GetString(kResendKey)));
    if (queue.empty()) return false;

    const std::size_t lineEnd = queue.find('\n');
    // The rest is stored before the entry is parsed, so a damaged entry cannot block those behind
    // it.
    Preferences::SetString(kResendKey, lineEnd == std::string::npos ? "" : queue.substr(lineEnd + 1));

    const std::vector<std::string> pieces = engine::Split(queue.substr(0, lineEnd), '&');
    if (pieces.size() != 3) return false;
    // A time or code that is not a number becomes 0, and the event is still sent.
    evt = MakeEvent(engine::ParseInt(pieces[0]).value_or(0), engine::ParseInt(pieces[1]).value_or(0),
                    http::PercentDecode(pieces[2]));
    return true;
}

void GMS::LogAdImp(const std::string& adUnit) {
    AppendTo(kImpressionsKey, "," + adUnit);
}

void GMS::ReportAdImp() {
    std::string units = Preferences::GetString(kImpressionsKey);
    if (units.empty() || LogUrl().empty()) return;
    // Cleared before the request, so impressions logged while it is under way start a new string
    // and are not lost or sent twice. Refused units are appended behind them.
    Preferences::SetString(kImpressionsKey, "");
    // The stored form is ",a,b" and the sent form "a,b". `LogAdImp` sets the comma in front again
    // when the units are put back.
    units.erase(0, units.find_first_not_of(','));

    const std::string url = LogUrl({{"id", UID()}, {"ts", to_string(Utils::timestamp())}, {"ad", units}});
    HttpClient::instance()->Get(url, [units](const std::string& reply) {
        if (reply != "OK") LogAdImp(units);
    });
}

}  // namespace kestrix
