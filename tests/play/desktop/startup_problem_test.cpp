#include <gmock/gmock.h>

#include "play/desktop/desktop.h"

namespace {

using support::Desktop;
using support::Eventually;

// A player who started the game from a menu has no terminal to read why it stopped.
TEST(StartUpProblem, IsShownInABoxUntilThePlayerClosesIt) {
    const Desktop desktop;
    const support::TempFolder folder;
    support::Process game({support::Built("marrowvane"), "--data-dir", "/dev/null/saves"},
                          {desktop.Environment(), folder / "log"});

    // The window manager knows the box by its title.
    ASSERT_TRUE(Eventually([&] { return desktop.Run("wmctrl -l").output.find("Marrowvane") != std::string::npos; }))
        << folder.Read("log");
    EXPECT_THAT(folder.Read("log"), testing::HasSubstr("cannot be written"));
    desktop.Run("wmctrl -c Marrowvane");
    EXPECT_EQ(game.Wait(), 1);
}

}  // namespace
