/*
 * Runs the built game as a separate process and checks what a player or a script meets: exit
 * codes, messages and the files it leaves. A wrong option ends with code 2 and a usage text, a
 * failed start with code 1 and one line of advice, and a normal run with 0. Most of it does
 * without a display by controlling the environment of the process; the last test brings its own
 * virtual one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace {

using support::Built;
using support::Finished;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Bare names are variables that the program must not find. Entries of the form NAME=value, as used
// further down, give it one.
const Texts kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};

TEST(GameProgram, AWrongOptionGetsAUsageLineAndExitCode2) {
    // The long numbers probe overflow: 2147483648 is one more than a 32-bit int holds, and
    // 4294967397 is 2^32 + 101, which would wrap round to the valid level 101.
    for (Texts arguments : {Texts{"--fast"},
                            {"--window", "big"},
                            {"--window", "0x960"},
                            {"--data-dir"},
                            {"extra"},
                            {"--features", "5,ten"},
                            {"--practice-level", "999"},
                            {"--practice-level", "1"},
                            {"--practice-level", "0"},
                            {"--practice-level", "2147483648"},
                            {"--practice-level", "4294967397"},
                            {"--practice-level", ""},
                            {"--practice-level", "1x"}}) {
        // The program goes in front, so the option is arguments[1] from here on and its value
        // arguments[2].
        arguments.insert(arguments.begin(), Built("marrowvane"));
        const Finished run = support::Run(arguments, kNoDisplay);
        EXPECT_EQ(run.exitCode, 2) << arguments[1];
        EXPECT_THAT(run.errors, HasSubstr("\nUsage: marrowvane [--help] [--version] [--data-dir DIR] [--window WxH]"));
        if (arguments[1] == "--practice-level") {
            // Digits alone, such as 999, get the message about the range of levels. An empty value
            // or 1x is no number and gets the one about whole numbers.
            const bool number =
                !arguments[2].empty() && arguments[2].find_first_not_of("0123456789") == std::string::npos;
            EXPECT_THAT(run.errors, HasSubstr(number ? "--practice-level takes a target-practice level: 101 to "
                                                     : "--practice-level: takes a whole number from 0 up"))
                << arguments[2];
        }
    }
}

TEST(GameProgram, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, words] : {std::pair{"--help", "--fullscreen"},
                                        {"--help", "target-practice level N (101 to "},
                                        {"--version", "marrowvane 1."}}) {
        const Finished run = support::Run({Built("marrowvane"), option}, kNoDisplay);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_THAT(run.output, HasSubstr(words));
    }
}

TEST(GameProgram, WhatStopsItFromStartingIsSaidInOneLine) {
    const support::TempFolder folder;
    // A plain file, so that the folder file/data below cannot be made.
    folder.Write("file", "");
    // The copy stands alone in the folder, without the package that the built program finds.
    std::filesystem::copy(Built("marrowvane"), folder / "marrowvane");
    // The last two cases have no display either but expect other advice, so the data folder and
    // the package must be reported ahead of the display. The dummy video driver gets past the
    // display and then fails for want of graphics.
    const struct {
        std::string program, dataFolder;
        Texts environment;
        std::string advice;
    } cases[] = {
        {Built("marrowvane"), folder / "data", kNoDisplay, "no display"},
        {Built("marrowvane"), folder / "data", {"DISPLAY=:9999", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}, "no display"},
        {Built("marrowvane"),
         folder / "data",
         {"SDL_VIDEODRIVER=dummy", "DISPLAY", "WAYLAND_DISPLAY"},
         "install a graphics driver"},
        {Built("marrowvane"), folder / "file/data", kNoDisplay, "--data-dir"},
        {folder / "marrowvane", folder / "data", kNoDisplay, "package is missing"},
    };
    for (const auto& c : cases) {
        const Finished run = support::Run({c.program, "--data-dir", c.dataFolder}, c.environment);
        EXPECT_EQ(run.exitCode, 1) << c.advice;
        EXPECT_THAT(run.errors, HasSubstr(c.advice));
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
}

TEST(GameProgram, PlaysInAWindowWithoutASoundDeviceUntilItIsToldToEnd) {
    const support::TempFolder folder;
    // The game runs in the background while xdotool waits up to 60 seconds for its window. The
    // script ends with wait, so its exit code is the game's own after SIGTERM. The program's path
    // comes in as $0, the first argument after the script.
    const char* script = R"("$0" & game=$!
        timeout 60 xdotool search --sync --onlyvisible --name Marrowvane getwindowgeometry
        kill -TERM $game
        wait $game)";
    const Finished run =
        support::Run({"xvfb-run", "-a", "-s", "-screen 0 800x600x24", "sh", "-c", script, Built("marrowvane")},
                     {"XDG_DATA_HOME=" + folder.Path(), "ALSOFT_DRIVERS=none", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    // A height of 552 at nine to sixteen gives a width of 310.5, which may be rounded either way.
    EXPECT_THAT(run.output, testing::ContainsRegex("Geometry: 31[01]x552")) << "the window is fitted to the display";
    // The data folder follows XDG_DATA_HOME, which keeps the run out of the user's own files.
    EXPECT_TRUE(engine::Files::Exists(folder / "marrowvane/device.json"));
}

}  // namespace
