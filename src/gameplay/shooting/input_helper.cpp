#include "gameplay/shooting/input_helper.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace QV::Util::InputHelper {

using engine::Input;
using engine::TouchPhase;
using engine::Vec3;

namespace {

bool AnyTouchIn(TouchPhase phase) {
    return std::ranges::any_of(Input::Touches(), [&](const engine::Touch& touch) { return touch.phase == phase; });
}

Vec3 AsShareOfScreen(Vec3 point) {
    return {point.x / engine::Screen::kWidth, point.y / engine::Screen::kHeight, 0};
}

}  // namespace

bool IsPress() {
    return touchCount() > 0;
}

bool IsPressed() {
    return AnyTouchIn(TouchPhase::Began);
}

bool IsUped() {
    return AnyTouchIn(TouchPhase::Ended);
}

int touchCount() {
    return Input::TouchCount();
}

Vec3 TouchPos() {
    return IsPress() ? WithZ(Input::Touches().front().position) : engine::kZero;
}

Vec3 TouchPos01() {
    return AsShareOfScreen(TouchPos());
}

std::vector<Vec3> TouchPosArray() {
    std::vector<Vec3> positions;
    for (const engine::Touch& touch : Input::Touches()) positions.push_back(WithZ(touch.position));
    return positions;
}

engine::Vec2 TouchDelta() {
    return IsPress() ? Input::Touches().front().deltaPosition : engine::Vec2{};
}

float TouchDeltaTime() {
    return IsPress() ? Input::Touches().front().deltaTime : engine::Time::Delta();
}

float TouchDeltaRev() {
    const float ratio = engine::Time::Delta() / TouchDeltaTime();
    return std::isfinite(ratio) ? ratio : 1;
}

Vec3 MousePos() {
    return WithZ(Input::MousePosition());
}

Vec3 MousePos01() {
    return AsShareOfScreen(MousePos());
}

Vec3 tilt() {
    return Input::Acceleration();
}

bool IsPressedBackButton() {
    return Input::KeyDown(engine::Key::Space);
}

}  // namespace QV::Util::InputHelper
