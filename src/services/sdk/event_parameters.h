#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

/// The named values that go with a reported event, in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::variant<int, bool, std::string>>>;

/// One JSON object without spaces. Bytes that are not UTF-8 are replaced.
std::string ToJsonObject(const EventParameters& parameters);
