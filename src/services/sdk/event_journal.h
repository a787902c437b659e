#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "services/sdk/event_parameters.h"

/// Where the local services report to: a line of JSON a call, in the writable root. Never hand it a key or a token.
///
///     {"time":1700000000,"service":"social","call":"event","name":"EVT_WEAPON_USE","parameters":{"WEAPON_ID":40}}
namespace EventJournal {

inline constexpr char kFile[] = "events.jsonl";
/// A full file takes the place of this one, and a new one is begun.
inline constexpr char kOlderFile[] = "events.old.jsonl";
inline constexpr std::size_t kMaxBytes = 512 * 1024;

void Record(std::string_view service, std::string_view call, std::string_view name = {},
            const EventParameters& parameters = {});

}  // namespace EventJournal
