#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How record files are named: the recording time in 100-nanosecond ticks since 0001-01-01 00:00 UTC, "#", the
// target-practice level, ".so".
namespace QV::Record {

inline constexpr std::string_view kRecordExtension = ".so";

/// The ticks of a wall-clock time in seconds since 1970.
std::int64_t TicksOfUnixTime(double unixSeconds);
/// "yyyy-MM-dd HH:mm:ss" of the ticks in the player's local time, as the record list shows them; nothing for ticks
/// outside the years 1 to 9999.
std::optional<std::string> ListedTime(std::int64_t ticks);
/// "Rec" in the writable root, where records are written and listed.
std::string RecordFolder();

}  // namespace QV::Record
