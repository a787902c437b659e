#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct AtlasGlyph {
    /// None for a glyph with no ink.
    const Texture* page = nullptr;
    /// From the glyph's origin, in ems.
    Rect bounds;
    /// The texture coordinates of the lower left and upper right corners.
    Vec2 uvMin, uvMax;
};

/// Glyph pictures, drawn on first need at the sizes in use. Main thread only.
class GlyphAtlas {
public:
    static GlyphAtlas& Get();

    /// `size` is the pixels an em, and `outline` the pixels by which the glyph is grown.
    const AtlasGlyph& Find(int font, std::uint32_t index, int size, int outline);

    /// Starts afresh when too many pages have filled up, as after much resizing of the window.
    /// Call it between frames only: it ends every `AtlasGlyph` given out, and moves `Generation` on.
    void Trim();
    int Generation() const { return generation; }

private:
    struct Shelf {
        Texture* page;
        int y, height, used;
    };

    AtlasGlyph Draw(int font, std::uint32_t index, int size, int outline);
    Shelf& ShelfFor(int width, int height);

    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    int usedHeight = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    int generation = 0;
};

}  // namespace engine
