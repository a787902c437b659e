#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace support {

/// Where a node's rectangle lies on the virtual screen, y up. The node stands under a canvas and has a rectangle.
engine::Rect ScreenRect(const engine::Object& node);

/// Rectangles that only touch at an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b);
bool Within(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace support
