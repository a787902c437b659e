#pragma once

#include <vector>

#include "engine/core/math.h"

/// What the fingers do in this step. A position is on the virtual screen, with z 0; "the touch" is the oldest one.
namespace QV::Util::InputHelper {

/// A finger is down.
bool IsPress();
/// A finger came down in this step.
bool IsPressed();
/// A finger was lifted in this step.
bool IsUped();
int touchCount();

/// Zero without a touch.
engine::Vec3 TouchPos();
engine::Vec3 TouchPos01();
std::vector<engine::Vec3> TouchPosArray();
/// The touch's movement since the last step.
engine::Vec2 TouchDelta();
/// Seconds since the touch's last sample; the step's length without a touch.
float TouchDeltaTime();
/// The step's length over `TouchDeltaTime`; 1 where that is no number.
float TouchDeltaRev();

/// From now on, in place of the real fingers, one that a recorded match moves: it is down at `position` in this step,
/// and stays there in the steps that follow until it moves again.
void SimulateTouch(engine::Vec2 position);
/// The simulated finger is lifted; the real ones still count for nothing.
void SimulateLift();
/// The real fingers count again.
void EndSimulation();

engine::Vec3 MousePos();
engine::Vec3 MousePos01();
engine::Vec3 tilt();
bool IsPressedBackButton();

}  // namespace QV::Util::InputHelper
