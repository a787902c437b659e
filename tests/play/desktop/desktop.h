#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace support {

/// Asks again and again. False if it has not come true within a time that even a loaded machine does not need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// An X server with a window manager, whose screen is a file.
class Desktop {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 800;

    struct Pixel {
        int r = 0, g = 0, b = 0;
    };

    /// Throws if it does not come up.
    Desktop();
    ~Desktop();

    /// What a program needs in order to use this desktop and no other.
    std::vector<std::string> Environment() const;
    /// Runs a command of the shell, such as xdotool, on this desktop.
    Finished Run(const std::string& command) const;
    /// From the screen's top left corner; black outside it.
    Pixel At(int x, int y) const;

private:
    TempFolder folder;
    Process server;
    std::string display;
    std::optional<Process> windowManager;
};

/// A window of the game's on a desktop. Its picture is the virtual screen, as large as the window allows and in its
/// middle.
class GameWindow {
public:
    explicit GameWindow(const Desktop& desktop) : desktop(desktop) {}

    /// Notes where the window is. False while it does not show.
    bool Find();
    const std::string& Id() const { return id; }
    engine::Rect Frame() const { return frame; }

    /// Where a place of the virtual screen is on the desktop.
    engine::Vec2 OnDesktop(engine::Vec2 place) const;
    Desktop::Pixel At(engine::Vec2 place) const;
    /// Moves the pointer there, and then does what `then` tells xdotool, such as "click 1".
    void Mouse(engine::Vec2 place, const std::string& then = "") const;

private:
    const Desktop& desktop;
    std::string id;
    engine::Rect frame;
};

}  // namespace support
