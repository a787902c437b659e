#pragma once

#include <memory>
#include <string>

#include "engine/platform/screen.h"

namespace engine {

/// The game's window, with an OpenGL ES 3 context that is current on the creating thread while the window lives.
class Window {
public:
    struct Options {
        /// Shrunk, in proportion, to fit the display.
        int width = 540;
        int height = 960;
        bool fullscreen = false;
        /// Draws into memory at exactly the given size, and needs no display.
        bool offscreen = false;
    };

    /// What happened to the window as a whole.
    struct Status {
        bool closed = false;
        bool focused = true;
        bool minimized = false;
    };

    /// Throws StartupError if there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    /// Shows why the game cannot go on in a box of the desktop's, for a player who started it from a menu and sees
    /// no terminal, and waits until it is closed. Without a display it does nothing.
    static void ShowProblem(const std::string& text);
    ~Window();

    /// Queues pending touches, clicks and keys with Input, and applies what the game asked of Screen.
    Status Poll();

    /// The whole default framebuffer.
    Viewport Framebuffer() const;
    /// The part of it that shows the virtual screen.
    Viewport Picture() const;

    void Present();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
