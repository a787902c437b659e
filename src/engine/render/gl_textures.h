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
    GlSurface(int width, int height, int samples);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    const int width;
    const int height;
    GLuint framebuffer = 0;

private:
    GLuint color = 0;
    GLuint depth = 0;
};

}  // namespace engine
