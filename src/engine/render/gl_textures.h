#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl_objects.h"

namespace engine {

class Texture;

/// Keeps the driver's copies of textures up to date.
class GlTextures {
public:
    /// Binds it to the active unit.
    static void Bind(const Texture& texture);
    /// A framebuffer that draws into the texture, with the depth and stencil that all textures of its size share.
    static GLuint Framebuffer(const Texture& texture);

    /// The share of the screen's full size at which the picture is drawn. Textures bound later follow it.
    static void SetPixelScale(float scale);
    /// Whether the driver is given an atlas from its second level down. Its sprites are drawn at about their own size
    /// on the full-sized screen, so at half of it or less the driver samples the second level for all but those
    /// grown by more than 1.4 times, and the first would only take memory.
    static bool LeavesOutFirstLevel(const Texture& texture, float pixelScale);
    /// Each pixel is the mean of a square of four of `rows` rows of `width` pixels; an odd last row or column is
    /// dropped, as it is from a texture's second level.
    static std::vector<std::uint8_t> Halve(std::span<const std::uint8_t> rows, int width);
};

/// Colour, depth and stencil to draw into.
class GlSurface {
public:
    /// With depth and stencil of its own, and colour unless told otherwise: `AddColor` gives it colour later.
    GlSurface(int width, int height, bool colored = true);
    /// With colour in a texture, which can be read, and the depth and stencil of `shared`, which it must not outlive.
    explicit GlSurface(const GlSurface& shared);
    struct Window {};
    /// The window's own framebuffer.
    GlSurface(int width, int height, Window);
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    /// Colour of its own, if it has none yet.
    void AddColor();

    const int width;
    const int height;
    GLuint framebuffer = 0;
    /// Zero unless the colour is in a texture.
    GLuint texture = 0;

private:
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace engine
