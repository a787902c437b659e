#include "packer/sprites/atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace packer {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedSide = 800;
/// Also the grid on which cells lie, which keeps them apart at a quarter of the size.
constexpr int kPadding = 4;

int CellSide(int pixels) {
    return (pixels + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

struct Shelf {
    std::size_t page;
    int y, height, used;
};

class Shelving {
public:
    /// Pictures come tallest first, so any earlier shelf is high enough.
    AtlasPlace Place(const Picture& picture) {
        const int width = CellSide(picture.width);
        const int height = CellSide(picture.height);
        Shelf alone{pages.size(), 0, height, 0};
        const bool large = std::max(picture.width, picture.height) > kLargestSharedSide;
        if (large) pages.emplace_back();
        Shelf& shelf = large ? alone : SharedShelf(width, height);

        const engine::Rect rect{static_cast<float>(shelf.used + kPadding), static_cast<float>(shelf.y + kPadding),
                                static_cast<float>(picture.width), static_cast<float>(picture.height)};
        shelf.used += width;
        AtlasPage& page = pages[shelf.page];
        page.width = std::max(page.width, shelf.used);
        page.height = std::max(page.height, shelf.y + shelf.height);
        return {shelf.page, rect};
    }

    std::vector<AtlasPage> pages;

private:
    Shelf& SharedShelf(int width, int height) {
        for (Shelf& shelf : shelves) {
            if (shelf.used + width <= kPageSize) return shelf;
        }
        if (!openPage || pages[*openPage].height + height > kPageSize) {
            openPage = pages.size();
            pages.emplace_back();
        }
        return shelves.emplace_back(Shelf{*openPage, pages[*openPage].height, height, 0});
    }

    std::vector<Shelf> shelves;
    std::optional<std::size_t> openPage;
};

void CopyWithRim(const Picture& picture, const engine::Rect& rect, AtlasPage& page) {
    const int left = static_cast<int>(rect.x);
    const int top = static_cast<int>(rect.y);
    for (int y = -kPadding; y < CellSide(picture.height) - kPadding; ++y) {
        const int row = std::clamp(y, 0, picture.height - 1);
        for (int x = -kPadding; x < CellSide(picture.width) - kPadding; ++x) {
            const int column = std::clamp(x, 0, picture.width - 1);
            std::copy_n(&picture.pixels[(row * picture.width + column) * 4], 4,
                        &page.pixels[((top + y) * page.width + left + x) * 4]);
        }
    }
}

}  // namespace

Atlas PackAtlas(const std::vector<Picture>& pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pictures[i].height; });

    Atlas atlas;
    atlas.places.resize(pictures.size());
    Shelving shelving;
    for (const std::size_t i : order) atlas.places[i] = shelving.Place(pictures[i]);

    atlas.pages = std::move(shelving.pages);
    for (AtlasPage& page : atlas.pages) page.pixels.resize(page.width * page.height * 4);
    for (const std::size_t i : order) CopyWithRim(pictures[i], atlas.places[i].rect, atlas.pages[atlas.places[i].page]);
    return atlas;
}

}  // namespace packer
