#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace support
