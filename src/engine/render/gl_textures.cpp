#include "engine/render/gl_textures.h"

#include <algorithm>
#include <bit>

#include "engine/render/texture.h"

namespace engine {
namespace {

/// In smaller levels the sprites of an atlas would run into each other.
constexpr GLint kMaxAtlasLevel = 2;

/// A picture goes to the driver in bands of so many rows.
constexpr int kUploadRows = 64;

GLsizei Levels(const TextureLayout& layout) {
    if (!layout.mipmaps) return 1;
    const int whole = std::bit_width(static_cast<unsigned>(std::max(layout.width, layout.height)));
    return layout.repeat ? whole : std::min(whole, kMaxAtlasLevel + 1);
}

GLenum PixelFormat(const TextureLayout& layout) {
    return layout.format == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

struct GlTexture : GlObject {
    explicit GlTexture(const Texture& texture) {
        const TextureLayout& layout = texture.Layout();
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Storage of exactly the levels that are drawn: left to guess, the driver keeps a whole chain for each.
        glTexStorage2D(GL_TEXTURE_2D, Levels(layout), layout.format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8,
                       layout.width, layout.height);
        texture.ForEachBand(kUploadRows, [&](int first, int rows, std::span<const std::uint8_t> bytes) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, layout.width, rows, PixelFormat(layout), GL_UNSIGNED_BYTE,
                            bytes.data());
        });
        if (!layout.repeat) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMaxAtlasLevel);
        if (layout.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, layout.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        if (layout.format == TextureFormat::Alpha) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
    }

    ~GlTexture() override {
        if (!Current()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depth);
        glDeleteTextures(1, &name);
    }

    GLuint name = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
};

}  // namespace

void GlTextures::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, GlObject::Of<GlTexture>(texture.gpu, texture).name);
    if (texture.endStaleRow == 0) return;

    const TextureLayout& layout = texture.layout;
    const std::size_t rowBytes = std::size_t{layout.format == TextureFormat::Rgba ? 4u : 1u} * layout.width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstStaleRow, layout.width,
                    texture.endStaleRow - texture.firstStaleRow, PixelFormat(layout), GL_UNSIGNED_BYTE,
                    &texture.pixels[texture.firstStaleRow * rowBytes]);
    if (layout.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture.endStaleRow = 0;
}

GLuint GlTextures::Framebuffer(const Texture& texture) {
    GlTexture& copy = GlObject::Of<GlTexture>(texture.gpu, texture);
    if (copy.framebuffer == 0) {
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        copy.depth =
            AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    }
    return copy.framebuffer;
}

GlSurface::GlSurface(int width, int height) : width(width), height(height) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
}

GlSurface::GlSurface(int width, int height, Window) : width(width), height(height) {}

GlSurface::GlSurface(const GlSurface& shared) : width(shared.width), height(shared.height) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, shared.depth);
}

GlSurface::~GlSurface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace engine
