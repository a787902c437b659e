/*
 * Keeps the player's ids, country and last tick time in the preferences, starts the statistics
 * service and asks for the server's time. `Init` does its work once per object: it starts the
 * country lookup as a routine, then the statistics service, which gets whatever country `Geo` can
 * name at that moment. The ids build on each other, as `ADID` falls back to `UID`, which makes and
 * stores an id when there is none.
 */
#include "services/gms.h"

#include <limits>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "framework/global.h"
#include "framework/settings/game_settings.h"
#include "framework/util/utils.h"
#include "services/contrast_test.h"
#include "services/http/http_client.h"
#include "services/http/url.h"
#include "services/sdk/game_statistics_sdk.h"

namespace kestrix {
namespace {

using engine::Preferences;

constexpr char kUidKey[] = "GMS_UID_NEW2";
constexpr char kAdIdKey[] = "GMS_ADID";
constexpr char kGeoKey[] = "GMS_GEO";
constexpr char kTickKey[] = "GMS_TICK";

}  // namespace

void GMS::Init() {
    if (hasInit) return;
    StartRoutine(KeepRequestingGeo());
    InitStatsSdk();
    hasInit = true;
}

void GMS::InitStatsSdk() {
    GameStatisticsSdk& sdk = GameStatisticsSdk::Instance();
    sdk.Start(engine::Settings::Get(GameSettings::kGameStatisticsAppId), Geo());
    const auto account = sdk.SetAccount(sdk.DeviceId());
    Global::account = account;
    account->SetAccountType(GameStatisticsAccount::Type::Anonymous);
    // The game-server field carries the number of the A/B group stored for this version.
    account->SetGameServer(std::to_string(Preferences::GetInt(ContrastTest::CONTRAST_TEST_KEY())));
}

std::string GMS::UID() {
    if (Preferences::GetString(kUidKey).empty()) Preferences::SetString(kUidKey, Utils::NewObjectId());
    return Preferences::GetString(kUidKey);
}

std::string GMS::ADID() {
    // `UID` runs before the lookup, as an argument, so this call creates the player's id even when
    // `kAdIdKey` is set.
    return Preferences::GetString(kAdIdKey, UID());
}

int GMS::ABTestId() {
    return Preferences::GetInt(ContrastTest::CONTRAST_TEST_KEY(), -1);
}

std::string GMS::Geo() {
    const bool simplifiedChinese = engine::Device::Language() == engine::SystemLanguage::ChineseSimplified;
    return Preferences::GetString(kGeoKey, simplifiedChinese ? "CN" : "??");
}

void GMS::SetGeo(const std::string& country) {
    Preferences::SetString(kGeoKey, country);
}

void GMS::RequestDatetime() {
    HttpClient::instance()->Get(http::ServerUrl(GameSettings::kHostTime, "/dt"), &Utils::SyncTime);
}

int GMS::LastTickTime() {
    // The smallest int marks that no tick was stored and sorts before every other time. Compare it
    // rather than subtract it: a positive time minus this value overflows an int.
    return Preferences::GetInt(kTickKey, std::numeric_limits<int>::min());
}

void GMS::UpdateLastTickTime() {
    Preferences::SetInt(kTickKey, Utils::timestamp());
}

}  // namespace kestrix
