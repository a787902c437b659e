#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite.h"
#include "packer/source.h"

namespace packer {

/// A sprite's source, drawn.
struct Picture {
    int width = 0;
    int height = 0;
    /// RGBA with the colour multiplied by alpha, top row first.
    std::vector<std::uint8_t> pixels;
    /// All but its `rect`, which the atlas gives.
    engine::SpriteLayout layout;
};

/// Reads a ".svg" or ".png" file. The root element of an SVG gives the native size as its width and height, and may
/// have `data-border` (one number, or left, top, right and bottom), `data-pivot` (x and y from the lower left, 0 to 1)
/// and `data-scale` (pixels drawn for each unit of size).
Picture ReadPicture(const Source& source);

}  // namespace packer
