#include "replay/record/record_names.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "framework/device_info.h"

namespace QV::Record {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochSeconds = 62'135'596'800;
/// The last tick of the year 9999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::int64_t kListedHoursAhead = 8;

/// Year, month and day of a count of days since 1970-01-01, in the proleptic Gregorian calendar.
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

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
    // The shift may carry the last hours of 9999 into the year 10000, which is still a readable date.
    const std::int64_t seconds = ticks / kTicksPerSecond - kEpochSeconds + kListedHoursAhead * 3600;
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const std::int64_t secondOfDay = seconds - days * 86400;
    std::int64_t year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60);
}

std::string RecordFolder() {
    return DeviceInfo::PersisitFullPath("Rec");
}

}  // namespace QV::Record
