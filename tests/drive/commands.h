#pragma once

#include <string>
#include <string_view>

namespace drive {

class Session;

/// Carries out one line of a script, and gives the answer as one line of JSON. A failure is an answer too.
std::string Answer(Session& session, std::string_view line);

/// The form of each command, one a line.
std::string CommandSummary();

}  // namespace drive
