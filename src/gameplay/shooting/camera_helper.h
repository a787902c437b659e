#pragma once

#include <span>

#include "engine/core/math.h"

namespace CameraHelper {

/// The highest ground under a line of two points or a curve of three. Minus infinity over empty space, and 0 for
/// fewer points.
float GetMaxHeight(float total_time, std::span<const engine::Vec3> pos);

}  // namespace CameraHelper
