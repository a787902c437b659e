/*
 * Sends real mouse and key events through xdotool to a window on an X server of its own, and
 * checks that they come out of `Input` as touches and the Back key. The fixture declares the
 * display before the window, so the server runs and the environment names it when the window
 * opens, and it stops after the window has closed.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/platform/input.h"
#include "support/process.h"

namespace engine {
namespace {

/// A display of 800 x 600 that this process uses for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // Xvfb prints the number of the display it picked once it is ready, so reading the line
        // also waits for the server.
        setenv("DISPLAY", (':' + server.ReadLine().value()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        server.Signal(SIGTERM);
        server.Wait();
    }

private:
    support::Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"}, {}};
};

struct WindowTest : testing::Test {
    /// Acts as the player, and steps until the input has arrived.
    bool Arrives(std::vector<std::string> action, const std::function<bool()>& seen) {
        action.insert(action.begin(), "xdotool");
        EXPECT_EQ(support::Run(action).exitCode, 0);
        // The pauses alone add up to 20 seconds before it gives up.
        for (int attempt = 0; attempt < 2000; ++attempt) {
            window.Poll();
            Input::BeginStep(1.0f / 60);
            if (seen()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    static auto Finger(TouchPhase phase, Vec2 position) {
        return [=] {
            return Input::TouchCount() == 1 && Input::Touches()[0].phase == phase &&
                   Input::Touches()[0].position == position;
        };
    }

    VirtualDisplay display;
    /// Centred, it covers (200, 60) to (600, 540), and its picture (265, 60) to (535, 540).
    Window window{{.width = 400, .height = 480}};
};

TEST_F(WindowTest, TheMouseIsAFingerThatMayLeaveTheWindowAndEscapeIsTheBackKey) {
    EXPECT_EQ(window.Picture(), (Viewport{65, 0, 270, 480}));
    // A picture 270 pixels wide stands for 1080 units, so a pixel is 4, and y counts upwards: (400
    // - 265) * 4 = 540 and 1920 - (180 - 60) * 4 = 1440. The next point, 700, is right of the
    // window's edge at 600 and gives 1740.
    ASSERT_TRUE(Arrives({"mousemove", "400", "180", "mousedown", "1"}, Finger(TouchPhase::Began, {540, 1440})));
    ASSERT_TRUE(Arrives({"mousemove", "700", "300"}, Finger(TouchPhase::Moved, {1740, 960})));
    ASSERT_TRUE(Arrives({"mouseup", "1"}, Finger(TouchPhase::Ended, {1740, 960})));
    EXPECT_TRUE(Arrives({"mousemove", "400", "300", "key", "Escape"}, [] { return Input::KeyDown(Key::Back); }));
}

}  // namespace
}  // namespace engine
