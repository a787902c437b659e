/*
 * Fills the engine's options from the command line, builds the runtime from them, loads the first
 * scene and plays. Mistakes on the command line end the program before the runtime exists, while
 * later exceptions are written to standard error and shown in a window.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/command_line.h"
#include "app/game_options.h"
#include "app/start.h"
#include "engine/platform/window.h"
#include "engine/runtime/runtime.h"
#include "tools/debug_overlays.h"

int main(int argc, char** argv) {
    engine::Runtime::Options options;
    options.platform.opensUrls = true;
    options.audible = true;
    // The window options below are bound to this object inside `options`, so it must not be
    // replaced before parsing is done.
    engine::Window::Options& window = options.window.emplace();

    CommandLine commandLine("marrowvane", "Marrowvane, a first-person touch shooter. Escape is the back key.");
    commandLine.AddText("--data-dir", "DIR", options.platform.dataFolder,
                        "Where saved games are kept (default $XDG_DATA_HOME/marrowvane)");
    commandLine.AddWindowSize(window);
    commandLine.AddFlag("--fullscreen", window.fullscreen, "Fill the display");
    bool overlays = false;
    commandLine.AddFlag("--overlays", overlays, "Show the developer's log console, frame rate and A/B group");
    GameOptions gameOptions;
    gameOptions.AddTo(commandLine);
    // Parsing has to come before Apply, which reads the values that parsing stored.
    if (const std::optional<int> exitCode = commandLine.Parse(argc, argv)) return *exitCode;
    if (const std::optional<std::string> complaint = gameOptions.Apply()) return commandLine.Refuse(*complaint);

    try {
        // The runtime lives inside the try block, so it is already destroyed when a handler
        // reports the problem.
        engine::Runtime runtime(options);
        if (overlays) QV::Test::ShowDevOverlays();
        StartGame();
        runtime.Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "marrowvane: {}\n", error.what());
        engine::Window::ShowProblem(error.what());
        return EXIT_FAILURE;
    }
}
