#pragma once

#include "engine/core/math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace support {

/// Where a node's rectangle lies on the virtual screen, y up. The node stands under a canvas and has a rectangle.
engine::Rect ScreenRect(const engine::Object& node);

/// Where the drawn things under a node lie on the virtual screen, y up, as that camera shows them: the rectangle round
/// their boxes' corners. Empty when nothing under it is drawn.
engine::Rect ScreenBounds(const engine::Object& node, const engine::Camera& camera);

/// Rectangles that only touch at an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b);
bool Within(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace support
