#pragma once

#include <string>
#include <string_view>

#include "engine/platform/platform.h"

namespace engine {

/// The running program, as the game sees it. Main thread only.
class Application {
public:
    /// Such as "1.0.0".
    static std::string Version();
    /// The name that a store knows the game by.
    static std::string Identifier();

    /// The run ends after the current step, and components get their quit hook.
    static void Quit();
    static bool QuitRequested();

    /// Caps drawing only; logic always runs 60 steps a second. Zero or less lifts the cap.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    /// Hands an "http", "https" or "market" address to the desktop, never through a shell. Anything else is refused.
    static bool OpenUrl(std::string_view url);

private:
    friend class Platform;
    static void Open(const Platform::Options& options);
};

}  // namespace engine
