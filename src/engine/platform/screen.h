#pragma once

#include "engine/core/math.h"

namespace engine {

/// A rectangle of the window in pixels, from its lower left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

enum class ScreenOrientation { Portrait, LandscapeLeft };

/// The virtual screen that all game code works in: 1080 x 1920 with y up, whatever the window's size.
class Screen {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;

    static Vec2 Size() { return {static_cast<float>(kWidth), static_cast<float>(kHeight)}; }

    /// What no notch covers: on a desktop, all of it.
    static Rect SafeArea() { return {0, 0, Size().x, Size().y}; }

    /// The largest centred part of a window that has the screen's shape.
    static Viewport Letterbox(int windowWidth, int windowHeight);
    /// A point of the window (from its upper left corner) on the virtual screen. It may lie outside.
    static Vec2 FromWindow(Vec2 point, int windowWidth, int windowHeight);

    /// What the game asked for. A desktop window does not turn.
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    /// Whether the display is kept from sleeping.
    static bool KeepsAwake();
    static void SetKeepAwake(bool keepAwake);

    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

private:
    friend class Platform;
    static void Reset();
};

}  // namespace engine
