#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/process.h"
#include "support/temp_folder.h"

namespace support {

using Json = nlohmann::json;

struct DriverOptions {
    /// A scene of the test package to start with. Empty: the real game, on the real package.
    std::string testScene = {};
    /// Empty: a new one.
    std::string dataFolder = {};
    std::uint64_t seed = 1;
    std::optional<std::int64_t> unixNow = {};
    bool render = false;
    std::string locale = "en_US.UTF-8";
    /// The player's time zone, as TZ gives it: "JST-9".
    std::string timeZone = "UTC";
    std::vector<std::string> moreArguments = {};
    /// Where the game's log goes. Empty: where ours goes.
    std::string logFile = {};
};

/// The game in a process of its own, played through marrowvane-drive:
///
///     Driver game({.testScene = "Tests/Probe"});
///     game.Do("tap Play");
///     EXPECT_EQ(game.Step(60)["scene"], "Game");
///
/// At its end the test fails if the game does not exit cleanly.
class Driver {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    /// The answer, even if it is an error. Throws if the game has died.
    Json Ask(const std::string& command);
    /// The same, but an error throws too.
    Json Do(const std::string& command);

    Json Step(int steps = 1) { return Do("step " + std::to_string(steps)); }
    /// The active objects that have a component of this class.
    Json Find(const std::string& className) { return Do("find " + className)["objects"]; }
    /// Whether a button whose path ends so can be pressed now.
    bool CanPress(const std::string& pathEnd);
    /// Writes the screen to screenshots/NAME.png below the working folder.
    void Screenshot(const std::string& name);

    const std::string& DataFolder() const { return dataFolder; }

private:
    TempFolder ownFolder;
    std::string dataFolder;
    Process process;
};

/// On a shooting ground of target practice: shoots into the sky, a shot at a time, until the offer of more shots for
/// a video comes, or twelve shots are gone.
void ShootIntoTheSky(Driver& game);

}  // namespace support
