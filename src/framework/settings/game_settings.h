#pragma once

#include <iterator>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/settings.h"

/// Every setting of the game, declared here once: its key, its kind, the value it falls back on and, for a number,
/// its range. Read one with `engine::Settings::Get(GameSettings::kHarnessPort)`, which warns of a faulty value
/// itself. The package's values are in content/settings.yaml, which must hold each of these keys, with a value of
/// its kind and range, and no other: the packer refuses it otherwise. Keys, tokens and pass phrases fall back on
/// nothing: their only value is the package's.
namespace GameSettings {

using Text = engine::Setting<std::string_view>;
using Switch = engine::Setting<bool>;
using Whole = engine::Setting<int>;

/// The servers. An empty host means that no request is made.
inline constexpr Text kHostSignup{"hosts.signup"};
inline constexpr Text kHostLoginEvent{"hosts.loginEvent"};
inline constexpr Text kHostPublicGeo1{"hosts.publicGeo1"};
inline constexpr Text kHostPublicGeo2{"hosts.publicGeo2"};
inline constexpr Text kHostGeo{"hosts.geo"};
inline constexpr Text kHostEventLog{"hosts.eventLog"};
inline constexpr Text kHostTime{"hosts.time"};
inline constexpr Text kHostDeeplink{"hosts.deeplink"};

inline constexpr Switch kAdsFill{"ads.fill", true};
inline constexpr Text kAdsAppKey{"ads.appKey"};
inline constexpr Text kStatisticsAppKey{"statistics.appKey"};
inline constexpr Text kGameStatisticsAppId{"gameStatistics.appId"};

inline constexpr Text kAttributionAppToken{"attribution.appToken"};
/// The token of each attribution event, by the event's name after the last dot.
inline constexpr Text kAttributionEventTokens[] = {
    {"attribution.eventTokens.open"},        {"attribution.eventTokens.levelStart"},
    {"attribution.eventTokens.levelEnd"},    {"attribution.eventTokens.playDuration"},
    {"attribution.eventTokens.moneyChange"}, {"attribution.eventTokens.itemChange"},
    {"attribution.eventTokens.stageStart"},  {"attribution.eventTokens.stageEnd"},
    {"attribution.eventTokens.ad"},          {"attribution.eventTokens.deepLink"},
};

inline constexpr Switch kRecordEnabled{"record.enabled", false};
inline constexpr Switch kHarnessEnabled{"harness.enabled", false};
inline constexpr Whole kHarnessPort{"harness.port", 8088, 1, 65535};

inline constexpr Text kUserCentreAddress{"userCentre.address"};
inline constexpr Text kUserCentreUserAgent{"userCentre.userAgent", "Marrowvane/1.0"};
inline constexpr Text kUserCentreSignatureKey{"userCentre.signatureKey"};

inline constexpr Text kLocalStorePassPhrase{"localStore.passPhrase"};
inline constexpr Text kLocalStoreDefaultSalt{"localStore.defaultSalt"};

using Any = std::variant<Text, Switch, Whole, engine::Setting<float>>;

/// Every setting above: one declared there belongs in this list too.
inline std::vector<Any> All() {
    std::vector<Any> all = {
        kHostSignup,
        kHostLoginEvent,
        kHostPublicGeo1,
        kHostPublicGeo2,
        kHostGeo,
        kHostEventLog,
        kHostTime,
        kHostDeeplink,
        kAdsFill,
        kAdsAppKey,
        kStatisticsAppKey,
        kGameStatisticsAppId,
        kAttributionAppToken,
        kRecordEnabled,
        kHarnessEnabled,
        kHarnessPort,
        kUserCentreAddress,
        kUserCentreUserAgent,
        kUserCentreSignatureKey,
        kLocalStorePassPhrase,
        kLocalStoreDefaultSalt,
    };
    all.insert(all.end(), std::begin(kAttributionEventTokens), std::end(kAttributionEventTokens));
    return all;
}

}  // namespace GameSettings
