/*
 * Runs the game off screen and answers commands from standard input, one line of output for each
 * line read. The command line fills the engine's options first; then the session is made, the
 * first scene is started and the loop begins. A command that fails is answered like any other,
 * while an exception that escapes ends the program with a failure code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/game_options.h"
#include "app/start.h"
#include "components/components.h"
#include "drive/commands.h"
#include "drive/session.h"
#include "support/temp_folder.h"
#include "tools/debug_overlays.h"

int main(int argc, char** argv) {
    engine::Runtime::Options options;
    engine::Window::Options window{.offscreen = true};
    std::uint64_t seed = 1;
    std::uint64_t unixNow = 1'700'000'000;
    std::string scene(kFirstScene);
    bool render = false;
    bool shots = false;

    CommandLine commandLine("marrowvane-drive",
                            "Plays the game by commands on standard input, one a line:\n" + drive::CommandSummary());
    commandLine.AddText("--data-dir", "DIR", options.platform.dataFolder, "The data folder (default: a temporary one)");
    // The help text is built before `Parse` runs, so it shows the default and not the value given.
    commandLine.AddNumber("--seed", "N", seed, fmt::format("The seed of all chance (default {})", seed));
    commandLine.AddNumber("--now", "UNIX_SECONDS", unixNow,
                          fmt::format("The wall clock's start (default {})", unixNow));
    commandLine.AddText("--package", "DIR", options.platform.packageFolder, "The package (default: the game's)");
    commandLine.AddText("--scene", "PATH", scene, fmt::format("The first scene (default {})", scene));
    commandLine.AddFlag("--render", render, "Draw every step, off screen");
    commandLine.AddFlag("--shots", shots, "Draw only for `shot`, which is much quicker");
    bool overlays = false;
    commandLine.AddFlag("--overlays", overlays, "Show the developer's log console, frame rate and A/B group");
    commandLine.AddWindowSize(window);
    GameOptions gameOptions;
    gameOptions.AddTo(commandLine);
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    if (const std::optional<std::string> complaint = gameOptions.Apply(options.platform.packageFolder))
        return commandLine.Refuse(*complaint);

    options.platform.seed = seed;
    options.unixNow = static_cast<double>(unixNow);
    // Either flag provides a window, but only `render` is passed to the session as well.
    if (render || shots) options.window = window;

    try {
        // Declared before the session and so destroyed after it: the temporary folder outlasts the
        // session that uses it.
        std::optional<support::TempFolder> ownDataFolder;
        if (options.platform.dataFolder.empty()) options.platform.dataFolder = ownDataFolder.emplace().Path();
        drive::Session session(options, render);
        RegisterTestComponents();
        if (overlays) QV::Test::ShowDevOverlays();
        StartGame(scene);
        // `std::endl` flushes, so that a caller on a pipe gets each answer before it sends the
        // next line. Only the end of the input ends the loop.
        for (std::string line; std::getline(std::cin, line);) std::cout << drive::Answer(session, line) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowvane-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
