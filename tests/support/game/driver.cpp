/*
 * Runs the game as a child process and talks to it in lines: a command goes out, and one line of
 * JSON comes back. Ask throws only when the child no longer answers and hands an error answer
 * back; Do, on which the other calls are built, turns that answer into an exception too. The
 * child's arguments and environment are settled once, in the constructor.
 */
#include "support/game/driver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace support {
namespace {

std::vector<std::string> Arguments(const DriverOptions& options, const std::string& dataFolder) {
    std::vector<std::string> arguments = {Built("marrowvane-drive")};
    const auto add = [&](const std::vector<std::string>& more) {
        arguments.insert(arguments.end(), more.begin(), more.end());
    };
    add({"--data-dir", dataFolder, "--seed", std::to_string(options.seed)});
    if (!options.testScene.empty()) add({"--package", Built("test-package"), "--scene", options.testScene});
    if (options.unixNow) add({"--now", std::to_string(*options.unixNow)});
    if (options.render) add({"--render"});
    add(options.moreArguments);
    return arguments;
}

}  // namespace

// Members are initialized in the order of their declaration: ownFolder, dataFolder, process. Each
// needs the one before it, so the declarations must keep that order.
Driver::Driver(const DriverOptions& options)
    : dataFolder(options.dataFolder.empty() ? ownFolder.Path() : options.dataFolder),
      process(Arguments(options, dataFolder),
              {{"LANG=" + options.locale, "LANGUAGE", "TZ=" + options.timeZone}, options.logFile}) {}

Driver::~Driver() {
    EXPECT_EQ(process.Wait(), 0) << "the driver's exit code";
}

Json Driver::Ask(const std::string& command) {
    // A failed write skips the read, so both ways of losing the game end in the same empty answer.
    const std::optional<std::string> answer = process.WriteLine(command) ? process.ReadLine() : std::nullopt;
    if (!answer) throw std::runtime_error("the game died at '" + command + "'");
    return Json::parse(*answer);
}

Json Driver::Do(const std::string& command) {
    Json answer = Ask(command);
    if (answer.contains("error")) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
    return answer;
}

bool Driver::CanPress(const std::string& pathEnd) {
    const Json ui = Do("ui");
    for (const Json& button : ui["buttons"]) {
        if (button["path"].get<std::string>().ends_with(pathEnd) && button["interactable"] == true) return true;
    }
    return false;
}

void Driver::Screenshot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    Do("shot screenshots/" + name + ".png");
}

void ShootIntoTheSky(Driver& game) {
    // The offer is looked for before each shot, so none is fired once it shows. A shot takes 4 *
    // 30 + 170 = 290 steps.
    for (int shot = 0; shot < 12 && !game.CanPress("Resurrection/Panel/Close"); ++shot) {
        for (const char* touch :
             {"touch down 540 700", "touch move 300 1700", "touch move 100 1900", "touch up 100 1900"}) {
            game.Do(touch);
            game.Step(30);
        }
        game.Step(170);
    }
}

}  // namespace support
