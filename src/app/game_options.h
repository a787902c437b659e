#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CommandLine;

/// The options that the game and the driver share. Add them before the command line is parsed, and apply them after.
class GameOptions {
public:
    void AddTo(CommandLine& commandLine);
    /// Hands them to the start-up; a level beyond an int's range is no level. Gives a complaint, and applies
    /// nothing, for a value whose form the command line cannot check.
    std::optional<std::string> Apply() const;

private:
    std::uint64_t practiceLevel = 0;
    bool records = false;
    /// The A/B features that every group has in place of its own, as "5,10,22".
    std::string features;
};
