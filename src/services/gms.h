#pragma once

#include <functional>
#include <string>

#include "framework/component_singletons.h"

namespace kestrix {

/// One entry of the event log.
struct GMSEvent {
    std::string uid;
    std::string ad_id;
    int pf = 0;
    int abtest_id = 0;
    std::string game_ver;
    int evt_code = 0;
    std::string evt_data;
    int addtime = 0;
    int gms_ver = 0;
};

/// The client of the game's own servers: the player's anonymous id and country, the event log, the server's time.
/// A server whose host is not set is never asked, and nothing is queued for it.
class GMS : public PersistentSingleton<GMS> {
public:
    using Respond = std::function<void(bool ok)>;
    using OnCountry = std::function<void(const std::string& country)>;

    static constexpr int EVT_SIGNUP = 1;
    static constexpr int EVT_TICK = 2;
    static constexpr int EVT_FOCUS_GAIN = 3;
    static constexpr int EVT_FOCUS_LOSE = 4;
    static constexpr int GAME_ID = 2;
    static constexpr int GMS_VER = 1;

    /// Looks the country up, now and every 30 s until it is known, and starts the game-statistics service.
    void Init();
    bool HasInit() const { return hasInit; }

    /// Made at its first use and kept.
    static std::string UID();
    static std::string ADID();
    /// -1 before a group has been drawn.
    static int ABTestId();
    /// The country that was last found, or a guess.
    static std::string Geo();
    static void SetGeo(const std::string& country);
    static bool IsChinese() { return false; }

    /// A country has been found in this run.
    bool GeoUpdated() const { return geoUpdated; }
    /// Asks the two public services and then the game's own page, until one of them names a country.
    void RequestGeo();
    void TryGeo1(OnCountry onSuccess, std::function<void()> onFail);
    void TryGeo2(OnCountry onSuccess, std::function<void()> onFail);
    void UpdateGeo(const std::string& country);

    /// An event that the server does not accept goes on the resend queue, which outlasts the run.
    void LogEvent(int evtCode, const std::string& evtData, Respond respond = {});
    void LogEvent(int timestamp, int evtCode, const std::string& evtData, Respond respond = {});
    void LogEvent(const GMSEvent& evt, Respond respond = {});
    /// Sends the oldest queued event.
    void ResendEvent();
    /// False when the queue is empty, or its oldest entry is damaged; that entry is dropped.
    static bool TryPopResendEvt(GMSEvent& evt);
    static void PushResendEvt(const GMSEvent& evt);

    static void LogAdImp(const std::string& adUnit);
    /// Sends the impressions logged so far; they are put back unless the server accepts them.
    void ReportAdImp();

    /// Corrects `Utils::timestamp` by the server's clock.
    void RequestDatetime();
    static int LastTickTime();
    static void UpdateLastTickTime();

    // The id and the lookups depend on neither of these.
    void InitAdId() {}
    void OnNetworkStateChanged(int /*prev*/, int /*curr*/) {}

private:
    static void InitStatsSdk();
    engine::Routine KeepRequestingGeo();
    void TryGeoPage();

    bool hasInit = false;
    bool geoUpdated = false;
};

}  // namespace kestrix
