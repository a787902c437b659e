/*
 * Converts between clocks, parses server times and checks or builds small texts.
 * `GetCurrentTimeUnix` takes the zone's offset off the device's time and `GetUnixDateTime` adds it
 * back. `SyncTime` stores a correction in a variable shared across this code, which `timestamp`
 * adds to the device's time and `NewObjectId` thereby uses.
 */
#include "framework/util/utils.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "framework/util/qv_exception.h"

namespace {

double _serverlocalTimeSpan = 0;

long ZoneOffsetAtEpoch() {
    // The offset is asked for moment 0, not for now, so daylight saving in force today does not
    // change it.
    const std::time_t epoch = 0;
    std::tm local{};
    return localtime_r(&epoch, &local) ? local.tm_gmtoff : 0;
}

/// "Z", "+08:00", "-0500" or nothing, in seconds ahead of UTC.
std::optional<int> ParseZone(const std::string& zone) {
    if (zone.empty() || zone == "Z") return 0;
    const std::string digits = engine::ReplaceAll(zone.substr(1), ":", "");
    const auto number = engine::ParseInt(digits);
    if ((zone[0] != '+' && zone[0] != '-') || !number || (digits.size() != 2 && digits.size() != 4))
        return std::nullopt;
    // Four digits are hours and minutes: "0530" gives 530 / 100 * 60 + 530 % 100 = 330 minutes.
    // Two digits are hours alone.
    const int minutes = digits.size() == 2 ? *number * 60 : *number / 100 * 60 + *number % 100;
    return (zone[0] == '-' ? -60 : 60) * minutes;
}

std::optional<double> ParseIsoTime(std::string_view text) {
    const std::string time = engine::ReplaceAll(engine::Trim(text), "T", " ");
    std::tm fields{};
    const char* rest = strptime(time.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    if (!rest) return std::nullopt;

    const std::string_view tail = rest;
    // Splits what follows the seconds into fraction and zone: ".25+08:00" becomes ".25" and
    // "+08:00".
    const std::size_t zoneStart = std::min(tail.find_first_not_of(".0123456789"), tail.size());
    const auto zone = ParseZone(std::string(tail.substr(zoneStart)));
    if (!zone) return std::nullopt;
    // `timegm` reads the fields as UTC, so the zone is taken off: 08:00 at "+08:00" less 28800 s
    // is 00:00 UTC.
    return static_cast<double>(timegm(&fields) - *zone) + engine::ParseDouble(tail.substr(0, zoneStart)).value_or(0);
}

int ToSeconds(double time) {
    // The step through 64 bits matters because converting a double beyond the range of `int`
    // directly is undefined.
    return static_cast<int>(static_cast<std::int64_t>(time));
}

}  // namespace

namespace QV::Util {

void Utils::Assert(bool flag, std::string_view message) {
    if (flag) throw QVException("obj is null." + std::string(message));
}

int Utils::GetCurrentTimeUnix() {
    return ToSeconds(engine::Time::UnixNow() - static_cast<double>(ZoneOffsetAtEpoch()));
}

std::int64_t Utils::GetUnixDateTime(std::int64_t unixTime) {
    return unixTime + ZoneOffsetAtEpoch();
}

bool RegexHelper::isWholeNumber(std::string_view input) {
    if (input.empty()) return false;
    if (input.ends_with('\n')) input.remove_suffix(1);
    return input.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace QV::Util

namespace kestrix::Utils {

int timestamp() {
    return ToSeconds(engine::Time::UnixNow() + _serverlocalTimeSpan);
}

void SyncTime(std::string_view serverTimeISO8601) {
    constexpr double kToleratedSeconds = 5;
    const auto serverTime = ParseIsoTime(serverTimeISO8601);
    if (!serverTime) return;
    // Measured against the device's raw clock, not `timestamp`, so a new correction replaces the
    // old one instead of adding to it.
    const double difference = *serverTime - engine::Time::UnixNow();
    if (std::abs(difference) >= kToleratedSeconds) _serverlocalTimeSpan = difference;
}

std::string NewObjectId() {
    // Drawn like the device's ids: two players who share a game seed must not share an id.
    const auto half = [] { return std::stoul(engine::Device::NewGuid().substr(0, 8), nullptr, 16) >> 1; };
    const unsigned long first = half();
    // Each half is eight hexadecimal digits shifted right by one, at most 7fffffff, so it fits its
    // eight places.
    return fmt::format("{:08x}{:08x}{:08x}", static_cast<std::uint32_t>(timestamp()), first, half());
}

const std::string& streamingAssetsPath() {
    return engine::Paths::Writable();
}

}  // namespace kestrix::Utils
