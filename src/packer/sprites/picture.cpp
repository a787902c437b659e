/*
 * Draws an SVG or PNG file into RGBA pixels and works out its sprite layout. Both kinds are
 * painted with cairo on a canvas from `BlankCanvas`, which checks the size, and `TakePicture` then
 * copies the pixels out. For an SVG the layout comes from attributes that `RootNumbers` finds by
 * searching the text of the root element, apart from librsvg's own parsing. Problems end in
 * `Source::Fail`, which throws.
 */
#include "packer/sprites/picture.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/text.h"

namespace packer {
namespace {

constexpr int kMaxSide = 4096;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Painter BlankCanvas(const Source& source, int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        source.Fail(fmt::format("a picture's sides must be from 1 to {} pixels", kMaxSide));
    }
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    // The painter takes its own reference to the surface, so the canvas outlives the local pointer
    // and `TakePicture` can get it back from the painter.
    return {cairo_create(surface.get()), cairo_destroy};
}

Picture TakePicture(const Painter& painter, const engine::SpriteLayout& layout) {
    cairo_surface_t* surface = cairo_get_target(painter.get());
    // Cairo may still hold back drawing; it must be finished before the pixels are read directly.
    cairo_surface_flush(surface);
    Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}, layout};
    picture.pixels.reserve(picture.width * picture.height * 4);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * 4, 4);
            // Cairo keeps a pixel as one native 32-bit number with alpha in the top byte and the
            // colour already multiplied by it. The shifts bring it into RGBA order on either byte
            // order: 0x80402010 becomes 40 20 10 80.
            for (const int shift : {16, 8, 0, 24}) picture.pixels.push_back(argb >> shift & 0xff);
        }
    }
    return picture;
}

/// The numbers of an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(const Source& source, std::string_view svg, std::string_view name,
                               std::initializer_list<std::size_t> allowedCounts) {
    // Skips what stands before the root element. Without an "<svg" nothing is left, and the
    // attribute counts as absent.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const std::size_t attribute = root.find(fmt::format("{}=", name));
    if (attribute == std::string_view::npos) return {};
    const std::size_t quote = attribute + name.size() + 1;
    // The value ends at the same kind of quote that opened it, single or double.
    const std::string_view value = root.substr(quote + 1, root.find(root.at(quote), quote + 1) - quote - 1);

    std::vector<float> numbers;
    for (const std::string& word : engine::Split(value, ' ')) {
        // Two spaces in a row yield an empty word between them.
        if (word.empty()) continue;
        const std::optional<float> number = engine::ParseFloat(word);
        if (!number) source.Fail(fmt::format("{} holds \"{}\", which is no number", name, word));
        numbers.push_back(*number);
    }
    // An attribute that is present but empty fails here, as no caller allows 0 numbers. So an
    // empty result always means that the attribute is absent.
    if (std::ranges::count(allowedCounts, numbers.size()) == 0) {
        source.Fail(fmt::format("{} cannot hold {} numbers", name, numbers.size()));
    }
    return numbers;
}

// `size` is the native size, before `data-scale`, and the border is measured in the same units.
engine::SpriteLayout ReadLayout(const Source& source, std::string_view svg, engine::Vec2 size) {
    engine::SpriteLayout layout;
    layout.size = size;
    if (std::vector<float> sides = RootNumbers(source, svg, "data-border", {1, 4}); !sides.empty()) {
        // A single number goes to all four sides: "6" becomes 6 6 6 6. Four numbers stay as they
        // are. The braces make a copy, so that the fill value does not refer into the vector being
        // resized.
        sides.resize(4, float{sides[0]});
        layout.border = {.left = sides[0], .bottom = sides[3], .right = sides[2], .top = sides[1]};
        // Opposite borders may meet but not overlap: 25 left and 20 right fail on a width of 40.
        if (std::ranges::min(sides) < 0 || sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) {
            source.Fail("data-border does not fit the picture");
        }
    }
    if (const std::vector<float> pivot = RootNumbers(source, svg, "data-pivot", {2}); !pivot.empty()) {
        layout.pivot = {pivot[0], pivot[1]};
    }
    return layout;
}

// `error` may be null, which gives the general text. The message is copied before the error is
// freed, and both must happen before `Fail` throws.
[[noreturn]] void FailWith(const Source& source, GError* error) {
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    source.Fail(engine::Trim(message));
}

Picture ReadSvg(const Source& source) {
    const std::string svg = source.Read();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!drawing) FailWith(source, error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &width, &height)) {
        source.Fail("the svg element needs a width and a height");
    }
    const engine::Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const std::vector<float> scale = RootNumbers(source, svg, "data-scale", {1});
    // The scale changes only how many pixels are drawn. A width of 50 at scale 2 gives 100
    // columns, while the layout keeps 50.
    const engine::Vec2 drawn = size * (scale.empty() ? 1 : scale[0]);
    const int columns = engine::RoundToInt(drawn.x);
    const int rows = engine::RoundToInt(drawn.y);

    const Painter painter = BlankCanvas(source, columns, rows);
    // Uses the rounded pixel counts rather than `data-scale`, so that the drawing fills the canvas
    // to its edges. A width of 33.3 at scale 2 gives 67 columns and a factor of about 2.012.
    cairo_scale(painter.get(), columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(drawing.get(), painter.get(), &viewport, &error)) FailWith(source, error);
    return TakePicture(painter, ReadLayout(source, svg, size));
}

Picture ReadPng(const Source& source) {
    const Surface image(cairo_image_surface_create_from_png(source.path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) source.Fail("is no readable PNG");
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());

    // Cairo may load a PNG in another format, such as one without alpha. Painting it on a canvas
    // turns it into the ARGB that `TakePicture` expects.
    const Painter painter = BlankCanvas(source, width, height);
    cairo_set_source_surface(painter.get(), image.get(), 0, 0);
    cairo_paint(painter.get());
    engine::SpriteLayout layout;
    // A PNG has one unit of size for each pixel, and no border is read for it.
    layout.size = {static_cast<float>(width), static_cast<float>(height)};
    return TakePicture(painter, layout);
}

}  // namespace

Picture ReadPicture(const Source& source) {
    // The extension must be in lower case; whatever else comes in is read as SVG.
    return source.path.ends_with(".png") ? ReadPng(source) : ReadSvg(source);
}

}  // namespace packer
