/*
 * Holds a picture's pixels in main memory, either raw in `pixels` or compressed in `deflated`;
 * with both empty the picture is clear. Decoding keeps the compressed bytes, and the first edit
 * inflates them for good, after which only `pixels` counts. The reading methods choose their
 * source by which of the two is filled. Edits also widen a range of stale rows, kept beside the
 * pixels.
 */
#include "engine/render/texture.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/packed_bytes.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "MVTX";
constexpr int kMaxSide = 4096;

std::size_t PixelBytes(const TextureLayout& layout) {
    return layout.format == TextureFormat::Rgba ? 4 : 1;
}

std::size_t TotalBytes(const TextureLayout& layout) {
    // `PixelBytes` comes first so that the whole product is computed as `std::size_t`.
    return PixelBytes(layout) * layout.width * layout.height;
}

void Check(const TextureLayout& layout, std::size_t pixelBytes) {
    if (layout.width < 1 || layout.height < 1 || layout.width > kMaxSide || layout.height > kMaxSide) {
        throw ContentError(fmt::format("a texture cannot be {} by {} pixels", layout.width, layout.height));
    }
    // Zero bytes pass, since a texture may be made without pixels. The sides are checked first, so
    // no negative side reaches the product in `TotalBytes`.
    if (pixelBytes != 0 && pixelBytes != TotalBytes(layout)) throw ContentError("the pixels do not fit the texture");
}

std::uint32_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace

Texture::Texture(const TextureLayout& layout, std::vector<std::uint8_t> pixels)
    : layout(layout), pixels(std::move(pixels)) {
    Check(layout, this->pixels.size());
}

std::string Texture::Encode(const TextureLayout& layout, std::span<const std::uint8_t> pixels) {
    Check(layout, pixels.size());
    const std::string deflated = Deflate({reinterpret_cast<const char*>(pixels.data()), pixels.size()});

    BytePacker packer(kTag);
    packer.Put(layout.width);
    packer.Put(layout.height);
    packer.Put<std::uint8_t>(layout.format == TextureFormat::Alpha);
    packer.Put<std::uint8_t>(layout.repeat);
    packer.Put<std::uint8_t>(layout.mipmaps);
    // The checksum covers the compressed bytes, which lets `Decode` detect damage without
    // inflating anything.
    packer.Put(Checksum(deflated));
    packer.PutList(deflated);
    return packer.bytes;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    ByteUnpacker unpacker(bytes, kTag);
    TextureLayout layout;
    // The fields must be read in the order and with the types that `Encode` wrote.
    layout.width = unpacker.Get<int>();
    layout.height = unpacker.Get<int>();
    layout.format = unpacker.Get<std::uint8_t>() ? TextureFormat::Alpha : TextureFormat::Rgba;
    layout.repeat = unpacker.Get<std::uint8_t>();
    layout.mipmaps = unpacker.Get<std::uint8_t>();
    const auto checksum = unpacker.Get<std::uint32_t>();

    // The constructor checks the size before the pixels are read. It gets none itself, as they
    // stay compressed in `deflated`.
    auto texture = std::make_shared<Texture>(layout);
    texture->deflated = unpacker.GetText();
    if (Checksum(texture->deflated) != checksum) throw ContentError("the pixels are damaged");
    return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> rows) {
    const std::size_t rowBytes = PixelBytes(layout) * width;
    // Comparing with `layout.width - x` instead of adding `x + width` avoids integer overflow for
    // huge arguments. At x = 60 in a texture 64 wide, a width of up to 4 fits.
    const bool inside =
        x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= layout.width - x && height <= layout.height - y;
    if (!inside || rows.size() != rowBytes * height) throw std::out_of_range("the update does not fit the texture");
    if (rows.empty()) return;

    // An edit needs raw bytes. `Pixels` reads `deflated`, so that may be emptied only afterwards,
    // and it must be emptied because `ForEachBand` would otherwise go on showing the unedited
    // picture.
    if (!deflated.empty()) {
        pixels = Pixels();
        deflated = std::string();
    }
    // A picture drawn in code from nothing keeps only the rows down to its lowest edit; those below stay clear.
    pixels.resize(std::max(pixels.size(), (y + height) * PixelBytes(layout) * layout.width));
    // Rows are copied one by one because the source is tightly packed while the target rows are as
    // wide as the texture. For a clear Rgba texture 100 wide, an edit of 5 rows at y = 10 has made
    // `pixels` 15 rows long, or 6000 bytes.
    for (int row = 0; row < height; ++row) {
        std::copy_n(&rows[row * rowBytes], rowBytes, &pixels[((y + row) * layout.width + x) * PixelBytes(layout)]);
    }
    // The stale rows run from `firstStaleRow` up to but not including `endStaleRow`, and an end of
    // 0 means none. Edits of rows 10 to 14 and 40 to 49 leave 10 and 50, which takes in the
    // untouched rows between.
    firstStaleRow = endStaleRow > 0 ? std::min(firstStaleRow, y) : y;
    endStaleRow = std::max(endStaleRow, y + height);
}

std::vector<std::uint8_t> Texture::Pixels() const {
    if (!pixels.empty()) {
        std::vector<std::uint8_t> whole = pixels;
        // Adds the clear rows that are not kept, as zeros.
        whole.resize(TotalBytes(layout));
        return whole;
    }
    std::vector<std::uint8_t> inflated(TotalBytes(layout));
    if (deflated.empty()) return inflated;

    if (!Inflate(deflated, std::as_writable_bytes(std::span(inflated))))
        Log::Error("The pixels of a texture are damaged");
    return inflated;
}

void Texture::ForEachBand(int rows, const std::function<void(int, int, std::span<const std::uint8_t>)>& band) const {
    const std::size_t rowBytes = PixelBytes(layout) * layout.width;
    // At least one row, so that the loops advance. A height of 10 with `rows` 4 gives bands of 4,
    // 4 and 2.
    const int bandRows = std::clamp(rows, 1, layout.height);
    if (deflated.empty()) {
        std::vector<std::uint8_t> partly(rowBytes * bandRows);
        for (int first = 0; first < layout.height; first += bandRows) {
            const int count = std::min(bandRows, layout.height - first);
            const std::size_t start = rowBytes * first, size = rowBytes * count;
            // A band that is kept in full is handed over in place, without a copy.
            if (start + size <= pixels.size()) {
                band(first, count, std::span(pixels).subspan(start, size));
                continue;
            }
            // Past the rows that are kept the picture is clear.
            const std::size_t kept = pixels.size() > start ? pixels.size() - start : 0;
            if (kept > 0) std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(start), kept, partly.begin());
            // `partly` serves several bands, so what the last one left must be cleared. With 15
            // rows kept and bands of 4, the band from row 12 copies three rows and clears the
            // fourth.
            std::fill(partly.begin() + static_cast<std::ptrdiff_t>(kept), partly.end(), 0);
            band(first, count, std::span(partly).first(size));
        }
        return;
    }
    std::vector<std::uint8_t> inflated(rowBytes * bandRows);
    // The inflater continues where the last band ended, so the bands have to be read in order and
    // none can be skipped.
    Inflater inflater(deflated);
    bool damaged = false;
    for (int first = 0; first < layout.height; first += bandRows) {
        const int count = std::min(bandRows, layout.height - first);
        const auto part = std::span(inflated).first(rowBytes * count);
        // What cannot be read shows as transparent, as a whole damaged picture would.
        if (!damaged && !inflater.Next(std::as_writable_bytes(part))) {
            damaged = true;
            Log::Error("The pixels of a texture are damaged");
        }
        // After the first failure nothing more is read, so the error is logged once and the later
        // bands are clear as well.
        if (damaged) std::ranges::fill(part, 0);
        band(first, count, part);
    }
}

float Texture::AlphaAt(int x, int y) const {
    const std::size_t pixel = static_cast<std::size_t>(std::clamp(y, 0, layout.height - 1)) * layout.width +
                              static_cast<std::size_t>(std::clamp(x, 0, layout.width - 1));
    // Alpha is the last byte of a pixel in either format.
    const std::size_t at = (pixel + 1) * PixelBytes(layout) - 1;
    // Pixel 2 has its alpha at byte 11 in Rgba and at byte 2 in Alpha. An index past the end
    // belongs to a row that is not kept, hence clear.
    if (!pixels.empty()) return at < pixels.size() ? static_cast<float>(pixels[at]) / 255 : 0;
    if (deflated.empty()) return 0;
    // A packaged picture is read no further than the pixel asked for.
    std::vector<std::byte> start(at + 1);
    // Inflating starts from the top on each call and nothing is remembered, so a query costs more
    // the lower the pixel lies.
    if (!InflateStart(deflated, start)) return 0;
    return static_cast<float>(std::to_integer<std::uint8_t>(start[at])) / 255;
}

}  // namespace engine
