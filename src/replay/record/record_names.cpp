#include "replay/record/record_names.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "framework/device_info.h"

namespace QV::Record {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochSeconds = 62'135'596'800;
/// The last tick of the year 9999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

}  // namespace

std::int64_t TicksOfUnixTime(double unixSeconds) {
    // Whole seconds apart, as a double cannot hold the ticks of today to the tick.
    const double clamped = std::clamp(unixSeconds, -static_cast<double>(kEpochSeconds), 253'402'300'799.0);
    const double whole = std::floor(clamped);
    return (static_cast<std::int64_t>(whole) + kEpochSeconds) * kTicksPerSecond +
           std::llround((clamped - whole) * static_cast<double>(kTicksPerSecond - 1));
}

std::optional<std::string> ListedTime(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    const std::time_t seconds = ticks / kTicksPerSecond - kEpochSeconds;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::nullopt;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::string RecordFolder() {
    return DeviceInfo::PersisitFullPath("Rec");
}

}  // namespace QV::Record
