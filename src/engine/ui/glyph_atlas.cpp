/*
 * Packs glyph pictures into shared texture pages and remembers where each one lies. Find answers
 * from the map or has Draw rasterise the glyph, reserve room on a shelf of fitting height and
 * upload the pixels. Trim drops map, shelves and pages together, since the first two point into
 * the pages.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace engine {
namespace {

/// A page of 1024 rows holds the text of the phone-sized screen; the full-sized one fills two or three.
constexpr int kPageSize = 1024;
constexpr std::size_t kMaxPages = 12;
constexpr int kShelfStep = 8;
/// Clear pixels on each side of a glyph. Its quad takes in one of them, so that the edge fades out.
constexpr int kMargin = 2;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

const AtlasGlyph& GlyphAtlas::Find(int font, std::uint32_t index, int size, int outline) {
    std::uint64_t key = 0;
    // Packs four 16-bit parts into the key: font 2, glyph 5, size 32 and outline 1 give
    // 0x0002000500200001. Parts that need more bits would share keys.
    for (const int part : {font, static_cast<int>(index), size, outline}) key = key << 16 | (part & 0xffff);
    const auto known = glyphs.find(key);
    return known != glyphs.end() ? known->second : glyphs[key] = Draw(font, index, size, outline);
}

void GlyphAtlas::Trim() {
    if (pages.size() <= kMaxPages) return;
    glyphs.clear();
    shelves.clear();
    pages.clear();
    ++generation;
}

AtlasGlyph GlyphAtlas::Draw(int font, std::uint32_t index, int size, int outline) {
    const GlyphBitmap bitmap = Fonts::Rasterise(font, index, size, outline);
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // A glyph without ink or too large for a page gets no page, and that answer is remembered too.
    if (bitmap.pixels.empty() || width > kPageSize || height > kPageSize) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int x = shelf.used + kMargin;
    const int y = shelf.y + kMargin;
    shelf.used += width;
    shelf.page->Update(x, y, bitmap.width, bitmap.height, bitmap.pixels);

    const auto ems = [size](int pixels) { return static_cast<float>(pixels) / static_cast<float>(size); };
    const auto uv = [](int pixels) { return static_cast<float>(pixels) / kPageSize; };
    // The quad is one pixel larger than the bitmap on each side: at size 32, a width of 14 gives
    // 16 / 32 = 0.5 em. Rows run downwards in the page, so the lower left corner has the larger v.
    return {shelf.page,
            {ems(bitmap.left - 1), ems(bitmap.top - bitmap.height - 1), ems(bitmap.width + 2), ems(bitmap.height + 2)},
            {uv(x - 1), uv(y + bitmap.height + 1)},
            {uv(x + bitmap.width + 1), uv(y - 1)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so that glyphs of similar height share shelves: 21 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSize) return shelf;
    }
    if (pages.empty() || usedHeight + shelfHeight > kPageSize) {
        pages.push_back(std::make_shared<Texture>(TextureLayout{kPageSize, kPageSize, TextureFormat::Alpha}));
        usedHeight = 0;
    }
    shelves.push_back({pages.back().get(), usedHeight, shelfHeight, 0});
    usedHeight += shelfHeight;
    return shelves.back();
}

}  // namespace engine
