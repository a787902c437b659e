#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/resources/asset.h"

namespace engine {

enum class TextureFormat : std::uint8_t {
    Rgba,   ///< Four bytes a pixel: sRGB, with the colour already multiplied by alpha.
    Alpha,  ///< One byte a pixel: the coverage of white. For glyphs.
};

struct TextureLayout {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba;
    bool repeat = false;   ///< Tiles beyond its edges; otherwise the edge pixels carry on.
    bool mipmaps = false;  ///< For a picture that is shown at much less than half its size.
};

/// A picture. Rows run from the top, and texture coordinate (0, 0) is the top left corner.
/// Nothing here needs a GL context: pixels go to the driver when they are first drawn.
class Texture : public Asset {
public:
    static constexpr std::string_view kExtension = ".texture";

    /// Without pixels the texture is transparent. Throws if the size is absurd or does not fit the pixels.
    explicit Texture(const TextureLayout& layout, std::vector<std::uint8_t> pixels = {});

    /// The packaged form, and the way back from it. Decode throws on damaged bytes.
    static std::string Encode(const TextureLayout& layout, std::span<const std::uint8_t> pixels);
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    const TextureLayout& Layout() const { return layout; }
    int Width() const { return layout.width; }
    int Height() const { return layout.height; }

    /// Replaces a rectangle, whose top left corner is (x, y), with tightly packed rows.
    /// Throws if it does not lie within the texture.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> rows);

    /// A copy of all pixels.
    std::vector<std::uint8_t> Pixels() const;
    /// The bytes of pixels kept in memory beside the driver's copy: a packaged picture keeps them compressed, and one
    /// drawn in code keeps none below its lowest edit.
    std::size_t KeptBytes() const { return pixels.size() + deflated.size(); }
    /// Hands over the pixels in bands of at most `rows` whole rows, top first, as `band(firstRow, rowCount, bytes)`,
    /// so that a packaged picture is never inflated whole beside the driver's copy of it.
    void ForEachBand(int rows, const std::function<void(int, int, std::span<const std::uint8_t>)>& band) const;
    /// The opacity of one pixel, from 0 to 1; a point beyond the edges takes the nearest pixel's.
    float AlphaAt(int x, int y) const;

private:
    friend class GlTextures;

    TextureLayout layout;
    /// Whole rows from the top; any below them are clear, as in a picture drawn in code from nothing.
    std::vector<std::uint8_t> pixels;
    std::string deflated;  ///< A packaged picture stays compressed in memory unless it is edited.

    mutable GpuCopy gpu;
    mutable int firstStaleRow = 0;
    mutable int endStaleRow = 0;
};

}  // namespace engine
