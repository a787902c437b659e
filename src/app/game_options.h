#pragma once

#include <cstdint>

class CommandLine;

/// The options that the game and the driver share. Add them before the command line is parsed, and apply them after.
class GameOptions {
public:
    void AddTo(CommandLine& commandLine);
    /// Hands them to the start-up; a level beyond an int's range is no level.
    void Apply() const;

private:
    std::uint64_t practiceLevel = 0;
    bool records = false;
};
