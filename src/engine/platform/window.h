#pragma once

#include <memory>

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
