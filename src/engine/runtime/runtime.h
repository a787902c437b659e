#pragma once

#include <memory>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/smoothing.h"

namespace engine {

class Painter;
struct FrameStats;

/// The running engine. There is one at a time; when it ends, every object is destroyed.
class Runtime {
public:
    struct Options {
        /// Its seed also seeds the game's random source.
        Platform::Options platform;
        /// Without one the game runs all the same, and nothing is drawn.
        std::optional<Window::Options> window;
        /// Whether to look for a sound device.
        bool audible = false;
        /// Where the wall clock starts, to move with the steps from there. Without it the system's clock is used.
        std::optional<double> unixNow;
    };

    /// Throws StartupError. The game registers its components before it loads a scene.
    explicit Runtime(const Options& options);
    ~Runtime();

    /// Plays in the window, in real time, until the game quits or the window is closed.
    void Play();

    /// One step of 1/60 s. Does nothing once the game has quit.
    void Step();
    /// Shows the present state in the window. Without one it only counts what that would take.
    FrameStats Draw(Smoothing smoothing = Smoothing::IfAffordable);
    /// What the whole frame took that was drawn last, its steps included, for the choice of how to draw the next.
    /// `Play` tells it by itself.
    void FrameTook(float milliseconds);
    /// How the world was drawn in the last frame; at full size and smoothed before the first, or without a window.
    WorldLook LastLook() const;
    /// Writes the present state as a PNG file. Throws if there is no window, or the file cannot be written.
    void SaveScreenshot(const std::string& path, Smoothing smoothing = Smoothing::Always);
    void SaveScreenshot(const std::string& path, WorldLook look);

    /// Components hear of a change at the beginning of the next step. Losing the focus cancels all touches.
    void SetFocused(bool value);
    /// Likewise. A paused game, as in the background of a phone, sits its steps out.
    void SetPaused(bool value);

    /// How many frames have been shown in the window so far.
    static long DrawnFrames() { return drawnFrames; }

    /// True once a step has ended with a request to quit; components have had their hook by then.
    bool HasQuit() const { return hasQuit; }

private:
    /// The state that the system wants, and the one that components have been told of.
    struct Announced {
        bool wanted;
        bool told;
    };

    void PollWindow();
    void AnnounceChanges();
    /// Draws the present state and leaves its picture to be shown once the next frame is built, as `Play` does with a
    /// frame that runs late: the next frame is then built while a software driver's threads still draw this one.
    FrameStats DrawBehind(Smoothing smoothing = Smoothing::IfAffordable);
    /// Shows the picture drawn last, if it is not shown yet.
    void PresentPending();

    Platform platform;
    std::unique_ptr<Window> window;
    std::unique_ptr<Painter> painter;
    Announced focused{true, true};
    Announced paused{false, false};
    bool hasQuit = false;
    bool picturePending = false;
    static inline long drawnFrames = 0;
};

}  // namespace engine
