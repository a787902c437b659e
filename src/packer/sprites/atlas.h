#pragma once

#include <cstdint>
#include <vector>

#include "packer/sprites/picture.h"

namespace packer {

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct AtlasPlace {
    std::size_t page = 0;
    /// In the page's pixels, from its top left corner.
    engine::Rect rect;
};

struct Atlas {
    std::vector<AtlasPage> pages;
    /// One for each picture, in their order.
    std::vector<AtlasPlace> places;
};

/// Gathers pictures on few pages. Each has its edge pixels repeated round it, so that filtering never shows a
/// neighbour. A large picture gets a page of its own, which is loaded only when it is shown.
Atlas PackAtlas(const std::vector<Picture>& pictures);

}  // namespace packer
