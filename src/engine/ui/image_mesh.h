#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct SpriteBorder;

enum class FillMethod { Horizontal, Vertical, Radial };

/// The side from which a fill grows. A radial fill starts at the middle of that side.
enum class FillOrigin { Left, Right, Bottom, Top };

/// A corner of a quad: its place in the widget, and in the sprite from (0, 0) to (1, 1).
struct ImageCorner {
    Vec2 position;
    Vec2 spritePoint;
};

/// Four corners to a quad, in order round it.
using ImageMesh = std::vector<ImageCorner>;

void AddStretched(ImageMesh& mesh, const Rect& rect);

/// Nine patches whose border is drawn at `borderScale`, or smaller still where the rectangle has no room for it.
void AddSliced(ImageMesh& mesh, const Rect& rect, Vec2 spriteSize, const SpriteBorder& border, float borderScale);

/// Cuts away what lies outside the first `amount` of `rect`, along one axis.
void CutToFill(ImageMesh& mesh, const Rect& rect, bool vertical, bool fromEnd, float amount);

/// The share `amount` of a full turn about the rectangle's centre.
void AddRadial(ImageMesh& mesh, const Rect& rect, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
