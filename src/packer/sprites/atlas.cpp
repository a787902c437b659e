/*
 * Packs pictures into atlas pages in two passes. The first gives each picture a cell, tallest
 * first, with `Shelving` tracking the free room of one open page as a skyline. Only then are the
 * page sizes final, so the second pass allocates the pixels and copies each picture into its cell
 * together with its rim.
 */
#include "packer/sprites/atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace packer {
namespace {

constexpr int kPageSize = 2048;
// Such a picture has a cell of at most 808, so it always fits on an empty page; `Place` relies on
// this when it uses the spot on a page it has just opened.
constexpr int kLargestSharedSide = 800;
/// Also the grid on which cells lie, which keeps them apart at a quarter of the size.
constexpr int kPadding = 4;

// Rounds up to the grid, then adds padding on both sides: 10 pixels become 12, and the cell 20.
int CellSide(int pixels) {
    return (pixels + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

/// The lowest edge of what lies on a page, as runs of columns from the left.
struct Run {
    // `y` is the first free row below what lies in these columns. The runs lie edge to edge,
    // sorted by `x`, and together cover the page's full width.
    int x, y, width;
};

class Shelving {
public:
    /// Pictures come tallest first. Each goes where its bottom stays highest, leftmost among equals, so that short
    /// ones fill the room beside and below tall ones.
    AtlasPlace Place(const Picture& picture) {
        const int width = CellSide(picture.width);
        const int height = CellSide(picture.height);
        const bool large = std::max(picture.width, picture.height) > kLargestSharedSide;
        if (large) {
            // The page is just as large as the cell. `openPage` stays as it is, so smaller
            // pictures that follow still share the page that was open.
            pages.push_back({width, height, {}});
            return {pages.size() - 1, Inside(0, 0, picture)};
        }
        std::optional<Spot> spot = openPage ? Lowest(width, height) : std::nullopt;
        if (!spot) {
            // An index rather than a pointer, since `pages` may move its elements when it grows.
            // The page that was open before gets no more pictures.
            openPage = pages.size();
            pages.emplace_back();
            skyline = {{0, 0, kPageSize}};
            spot = Lowest(width, height);
        }
        Lay(*spot, width, height);
        AtlasPage& page = pages[*openPage];
        // A page grows only as far as its cells reach, up to `kPageSize`.
        page.width = std::max(page.width, spot->x + width);
        page.height = std::max(page.height, spot->y + height);
        return {*openPage, Inside(spot->x, spot->y, picture)};
    }

    std::vector<AtlasPage> pages;

private:
    struct Spot {
        std::size_t run;
        int x, y;
    };

    static engine::Rect Inside(int x, int y, const Picture& picture) {
        return {static_cast<float>(x + kPadding), static_cast<float>(y + kPadding), static_cast<float>(picture.width),
                static_cast<float>(picture.height)};
    }

    /// Null when the open page has no room for the cell.
    std::optional<Spot> Lowest(int width, int height) const {
        std::optional<Spot> best;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            // The runs further right would pass the edge too. This also keeps the inner loop
            // within the skyline, whose runs reach exactly to the edge.
            if (skyline[i].x + width > kPageSize) break;
            int y = 0;
            // The cell rests on the lowest reaching of the runs it spans, so `y` is the greatest
            // of theirs. Room above it over the other runs is lost once `Lay` covers it.
            for (std::size_t j = i, covered = 0; covered < static_cast<std::size_t>(width); ++j) {
                y = std::max(y, skyline[j].y);
                covered = static_cast<std::size_t>(skyline[j].x + skyline[j].width - skyline[i].x);
            }
            // The strict comparison keeps the leftmost spot among equals.
            if (y + height <= kPageSize && (!best || y < best->y)) best = Spot{i, skyline[i].x, y};
        }
        return best;
    }

    // Replaces the part of the skyline that the cell covers with one run at its bottom edge. On an
    // empty page a cell of 20 by 20 leaves the runs {0, 20, 20} and {20, 0, 2028}.
    void Lay(const Spot& spot, int width, int height) {
        const int right = spot.x + width;
        std::size_t end = spot.run;
        while (end < skyline.size() && skyline[end].x + skyline[end].width <= right) ++end;
        // This run is covered only in part, so it stays and loses its left end.
        if (end < skyline.size() && skyline[end].x < right) {
            skyline[end].width -= right - skyline[end].x;
            skyline[end].x = right;
        }
        skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(spot.run),
                      skyline.begin() + static_cast<std::ptrdiff_t>(end));
        skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(spot.run), Run{spot.x, spot.y + height, width});
    }

    std::vector<Run> skyline;
    std::optional<std::size_t> openPage;
};

void CopyWithRim(const Picture& picture, const engine::Rect& rect, AtlasPage& page) {
    const int left = static_cast<int>(rect.x);
    const int top = static_cast<int>(rect.y);
    // Goes over the whole cell, including what rounding added. For a height of 10, `y` runs from
    // -4 to 15: rows -4 to -1 repeat row 0, and rows 10 to 15 repeat row 9.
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
    // Sorts indices so that each place can be stored under its picture's own number. Being stable,
    // the sort keeps pictures of equal height in the order given.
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
