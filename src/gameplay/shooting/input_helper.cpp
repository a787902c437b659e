/*
 * Answers every touch query from one source, Touches, which yields either the platform's fingers
 * or a single simulated one. SimulateTouch and SimulateLift switch to the simulation, and
 * EndSimulation switches back. The mouse, tilt and key queries bypass it and read the device
 * directly.
 */
#include "gameplay/shooting/input_helper.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace QV::Util::InputHelper {

using engine::Input;
using engine::TouchPhase;
using engine::Vec3;

namespace {

struct Simulation {
    std::optional<engine::Touch> touch;
    /// The step in which it came down or last moved.
    std::int64_t frame = -1;
};
// Two levels of optional: the outer one tells whether a simulation runs at all, the inner one
// whether its finger is down.
std::optional<Simulation> simulation;

// While simulating, the span points at the stored touch itself, so it must not be kept across a
// call that moves, lifts or ends it.
std::span<const engine::Touch> Touches() {
    if (!simulation) return Input::Touches();
    if (!simulation->touch) return {};
    // The touch ages when it is read: a finger put down in frame 10 is Began for that frame only,
    // and from frame 11 it is Stationary with no movement, though still down.
    if (simulation->frame != engine::Time::Frame()) {
        simulation->touch->phase = TouchPhase::Stationary;
        simulation->touch->deltaPosition = {};
    }
    return {&*simulation->touch, 1};
}

bool AnyTouchIn(TouchPhase phase) {
    return std::ranges::any_of(Touches(), [&](const engine::Touch& touch) { return touch.phase == phase; });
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
    return static_cast<int>(Touches().size());
}

Vec3 TouchPos() {
    // The check comes first because front() on an empty span is undefined.
    return IsPress() ? WithZ(Touches().front().position) : engine::kZero;
}

Vec3 TouchPos01() {
    return AsShareOfScreen(TouchPos());
}

std::vector<Vec3> TouchPosArray() {
    std::vector<Vec3> positions;
    for (const engine::Touch& touch : Touches()) positions.push_back(WithZ(touch.position));
    return positions;
}

engine::Vec2 TouchDelta() {
    return IsPress() ? Touches().front().deltaPosition : engine::Vec2{};
}

float TouchDeltaTime() {
    return IsPress() ? Touches().front().deltaTime : engine::Time::Delta();
}

float TouchDeltaRev() {
    const float ratio = engine::Time::Delta() / TouchDeltaTime();
    // A simulated finger that has just come down has a deltaTime of 0, so the division gives
    // infinity, or NaN if the step is 0 too; both become 1. A step of 0.02 over a sample of 0.01
    // gives 2.
    return std::isfinite(ratio) ? ratio : 1;
}

void SimulateTouch(engine::Vec2 position) {
    if (!simulation) simulation.emplace();
    // Copied before emplace destroys the old touch, since the phase and the movement are worked
    // out from it.
    const std::optional<engine::Touch> before = simulation->touch;
    engine::Touch& touch = simulation->touch.emplace();
    touch.phase = before ? TouchPhase::Moved : TouchPhase::Began;
    touch.position = position;
    touch.deltaPosition = before ? position - before->position : engine::Vec2{};
    touch.deltaTime = before ? engine::Time::kStepSeconds : 0;
    simulation->frame = engine::Time::Frame();
}

void SimulateLift() {
    if (!simulation) simulation.emplace();
    // Only the inner optional is emptied; resetting the outer one would let the real fingers back
    // in.
    simulation->touch.reset();
}

void EndSimulation() {
    simulation.reset();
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
