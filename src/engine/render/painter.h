#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/frame_builder.h"
#include "engine/render/smoothing.h"

namespace engine {

class Texture;

/// Rows from the top, three bytes a pixel.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

/// Draws the scene with the GL context that is current. Make one after the window, and destroy it first.
class Painter {
public:
    Painter();
    ~Painter();

    /// Draws all cameras and the overlay into `picture`, and blacks out the rest of `window`. It changes nothing
    /// that the game can see. `Always` and `Never` draw the world at full size.
    FrameStats Paint(const Viewport& window, const Viewport& picture, Smoothing smoothing = Smoothing::IfAffordable);
    /// The same with the world drawn so, whatever the driver.
    FrameStats Paint(const Viewport& window, const Viewport& picture, WorldLook look);
    /// What the whole frame took whose picture was painted last, its steps and presenting included, and the time that
    /// a frame has. A software driver chooses the look of later frames by it, when the last was painted as affordable.
    void FrameTook(float milliseconds, float budgetMilliseconds);
    /// How the world of the picture painted last was drawn.
    WorldLook LastLook() const;
    /// Called in each paint once the frame is built and before anything is drawn into the window (a second time
    /// when a rehearsal draws before the building), for the window to show the picture painted before, if it has not
    /// yet: so the next frame is built while a software driver's threads still draw the last.
    void SetBeforeDrawing(std::function<void()> call);

    /// The picture last painted, without the black bars; empty before the first.
    Screenshot Capture() const;
    /// Throws if there is no picture yet or the file cannot be written.
    void SavePng(const std::string& path) const;

    /// The painter of the window; null while nothing is drawn.
    static Painter* Current() { return current; }
    /// Draws passes that have target textures now, rather than with the next frame.
    void PaintTargets(const Frame& frame);
    /// The pixels that the driver holds for an RGBA texture, rows from the top; what cameras drew into it included.
    std::vector<std::uint8_t> ReadBack(const Texture& texture) const;

private:
    FrameStats Paint(const Viewport& window, const Viewport& picture, WorldLook look, bool governed);

    struct State;
    std::unique_ptr<State> state;
    static inline Painter* current = nullptr;
};

}  // namespace engine
