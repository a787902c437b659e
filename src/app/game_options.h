#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

class CommandLine;

/// The options that the game and the driver share. Add them before the command line is parsed, and apply them after.
class GameOptions {
public:
    /// The help names the target-practice levels of the package that the game opens when it is named none.
    void AddTo(CommandLine& commandLine);
    /// Hands them to the start-up. Gives a complaint, and applies nothing, for a value that the command line cannot
    /// check: a level that is none of the package's target-practice levels among them. An empty `packageFolder` is
    /// the default package.
    std::optional<std::string> Apply(const std::string& packageFolder = {}) const;

    /// The ids of the target-practice levels in the package's tables; none when they cannot be read.
    static std::set<int> PracticeLevels(const std::string& packageFolder);

private:
    std::optional<std::uint64_t> practiceLevel;
    bool records = false;
    /// The A/B features that every group has in place of its own, as "5,10,22".
    std::string features;
};
