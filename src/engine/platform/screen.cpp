/*
 * Fits the virtual screen into a window and maps window points back onto it; it also holds what
 * the game asked of the display until Reset.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {
namespace {

struct Wishes {
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool keepAwake = false;
    bool cursorVisible = true;
} wishes;

}  // namespace

Viewport Screen::Letterbox(int windowWidth, int windowHeight) {
    // The tighter side decides: a 1000 x 960 window gives min(0.93, 0.5), so a 540 x 960 picture
    // with its left edge at 230.
    const float scale = std::min(static_cast<float>(windowWidth) / kWidth, static_cast<float>(windowHeight) / kHeight);
    // At least one pixel even for a window of no size, since FromWindow divides by both sides.
    const int width = std::max(1, RoundToInt(kWidth * scale));
    const int height = std::max(1, RoundToInt(kHeight * scale));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

Vec2 Screen::FromWindow(Vec2 point, int windowWidth, int windowHeight) {
    const Viewport picture = Letterbox(windowWidth, windowHeight);
    // In a 1000 x 960 window the point (500, 240) gives x = 270 * 2 = 540 and, with y flipped, y =
    // 720 * 2 = 1440.
    return {(point.x - picture.x) * kWidth / picture.width,
            (windowHeight - point.y - picture.y) * kHeight / picture.height};
}

ScreenOrientation Screen::Orientation() {
    return wishes.orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    wishes.orientation = orientation;
}

bool Screen::KeepsAwake() {
    return wishes.keepAwake;
}

void Screen::SetKeepAwake(bool keepAwake) {
    wishes.keepAwake = keepAwake;
}

bool Screen::CursorVisible() {
    return wishes.cursorVisible;
}

void Screen::SetCursorVisible(bool visible) {
    wishes.cursorVisible = visible;
}

void Screen::Reset() {
    wishes = {};
}

}  // namespace engine
