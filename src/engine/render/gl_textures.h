#pragma once

#include "engine/render/gl_objects.h"

namespace engine {

class Texture;

/// Keeps the driver's copies of textures up to date.
class GlTextures {
public:
    /// Binds it to the active unit.
    static void Bind(const Texture& texture);
    /// A framebuffer, with depth and stencil, that draws into the texture.
    static GLuint Framebuffer(const Texture& texture);
};

/// Colour, depth and stencil to draw into.
class GlSurface {
public:
    /// With depth and stencil of its own.
    GlSurface(int width, int height);
    /// With colour in a texture, which can be read, and the depth and stencil of `shared`, which it must not outlive.
    explicit GlSurface(const GlSurface& shared);
    struct Window {};
    /// The window's own framebuffer.
    GlSurface(int width, int height, Window);
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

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
