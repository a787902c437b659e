/*
 * Keeps the driver's copies of textures and the surfaces that are drawn to. Bind makes a copy at
 * first use, makes it anew when the pixel scale or an edit calls for another size, and sends rows
 * that have changed since. Framebuffer adds to such a copy what is needed to draw into it, with a
 * depth buffer shared among textures of one size. Copies check their context before they delete
 * anything, as an asset may outlive it; a GlSurface does not, so it has to go while its context is
 * current.
 */
#include "engine/render/gl_textures.h"

#include <algorithm>
#include <bit>
#include <map>
#include <memory>

#include "engine/render/gl_work.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// In smaller levels the sprites of an atlas would run into each other.
constexpr GLint kMaxAtlasLevel = 2;

/// A picture goes to the driver in bands of so many rows.
constexpr int kUploadRows = 64;

// The count of mipmap levels. A repeating texture 1024 wide has 11, from 1024 down to 1, which is
// the bit width of 1024. An atlas of that size stops at three: 1024, 512 and 256.
GLsizei Levels(const TextureLayout& layout) {
    if (!layout.mipmaps) return 1;
    const int whole = std::bit_width(static_cast<unsigned>(std::max(layout.width, layout.height)));
    return layout.repeat ? whole : std::min(whole, kMaxAtlasLevel + 1);
}

GLenum PixelFormat(const TextureLayout& layout) {
    return layout.format == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

// Attaches to the framebuffer that is bound at the time, so the caller binds its own first.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Shared by all textures. A change takes effect on each one at its next Bind.
float pixelScale = 1;

/// Depth and stencil for drawing into textures. Every camera that draws into a texture starts on a cleared depth, so
/// the textures of one size take turns with one buffer rather than keep one each.
struct SharedDepth : GlObject {
    SharedDepth(int width, int height) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    }
    ~SharedDepth() override {
        if (Current()) glDeleteRenderbuffers(1, &buffer);
    }

    // The map holds only weak references, so a buffer goes when the last texture using it does.
    // One from an ended context is replaced even if an old copy still holds it.
    static std::shared_ptr<SharedDepth> Of(int width, int height) {
        static std::map<std::pair<int, int>, std::weak_ptr<SharedDepth>> made;
        std::weak_ptr<SharedDepth>& entry = made[{width, height}];
        std::shared_ptr<SharedDepth> depth = entry.lock();
        if (!depth || !depth->Current()) entry = depth = std::make_shared<SharedDepth>(width, height);
        return depth;
    }

    GLuint buffer = 0;
};

// The driver's copy of one texture, at full size or without its first level. The framebuffer is
// made only if something is drawn into the texture.
struct GlTexture : GlObject {
    GlTexture(const Texture& texture, bool halved) : halved(halved) {
        const TextureLayout& layout = texture.Layout();
        const int width = halved ? layout.width / 2 : layout.width;
        const int height = halved ? layout.height / 2 : layout.height;
        // A halved copy starts one level further down, so its last level is numbered one lower and
        // the smallest picture stays the same: an atlas of 1024 keeps 512 and 256 as levels 0 and
        // 1.
        const GLint maxLevel = kMaxAtlasLevel - (halved ? 1 : 0);
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Storage of exactly the levels that are drawn: left to guess, the driver keeps a whole chain for each.
        glTexStorage2D(GL_TEXTURE_2D, Levels(layout) - (halved ? 1 : 0),
                       layout.format == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width, height);
        // Working in bands keeps the memory for unpacked and halved rows small. As kUploadRows is
        // even, a band starts on an even row and `first / 2` is exact: 130 rows come as 64, 64 and
        // 2 and land on rows 0, 32 and 64.
        texture.ForEachBand(kUploadRows, [&](int first, int rows, std::span<const std::uint8_t> bytes) {
            if (!halved) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, PixelFormat(layout), GL_UNSIGNED_BYTE,
                                bytes.data());
                return;
            }
            // Halve expects four bytes to a pixel, which holds because LeavesOutFirstLevel picks
            // Rgba textures only.
            const std::vector<std::uint8_t> half = GlTextures::Halve(bytes, layout.width);
            // A last band of a single row, as with a height of 129, has no partner and is dropped,
            // just as the halved height is rounded down.
            if (rows / 2 > 0) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first / 2, width, rows / 2, PixelFormat(layout), GL_UNSIGNED_BYTE,
                                half.data());
            }
        });
        if (!layout.repeat) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
        // The smaller levels are computed from level 0, so this must follow the upload of all
        // bands.
        if (layout.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        // GL's default filter expects mipmaps, so one has to be set for textures without them too.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, layout.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        // The one stored channel is read as all four, so a shader gets its value in alpha as well
        // as in the colours.
        if (layout.format == TextureFormat::Alpha) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
    }

    ~GlTexture() override {
        if (!Current()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &name);
    }

    // Bind compares this with what the texture needs now to see whether the copy still fits.
    const bool halved;
    GLuint name = 0;
    GLuint framebuffer = 0;
    std::shared_ptr<SharedDepth> depth;
};

}  // namespace

void GlTextures::SetPixelScale(float scale) {
    pixelScale = scale;
}

// True for an atlas only: mipmapped, not repeating, Rgba and without pixels held for editing. Both
// sides must be at least 2, so that halving leaves something. A scale of exactly 0.5 counts.
bool GlTextures::LeavesOutFirstLevel(const Texture& texture, float scale) {
    const TextureLayout& layout = texture.layout;
    // An edited picture changes its first level in place.
    const bool atlas = layout.mipmaps && !layout.repeat && layout.format == TextureFormat::Rgba &&
                       texture.pixels.empty() && layout.width >= 2 && layout.height >= 2;
    return atlas && scale <= 0.5f;
}

// Averages blocks of two by two pixels of four bytes each. `rows` must hold whole rows of `width`;
// an odd last row or column is left out.
std::vector<std::uint8_t> GlTextures::Halve(std::span<const std::uint8_t> rows, int width) {
    const std::size_t rowBytes = std::size_t{4} * width;
    const int halfWidth = width / 2;
    const int halfRows = static_cast<int>(rows.size() / rowBytes) / 2;
    std::vector<std::uint8_t> half(std::size_t{4} * halfWidth * halfRows);
    for (int y = 0; y < halfRows; ++y) {
        const std::uint8_t* above = &rows[2 * y * rowBytes];
        const std::uint8_t* below = above + rowBytes;
        for (std::size_t x = 0; x < std::size_t{4} * halfWidth; ++x) {
            // `x` counts bytes in the smaller row. Byte 5 is channel 1 of pixel 1, whose left
            // source pixel starts at byte 8, so it reads 9 and, one pixel on, 13.
            const std::size_t left = x / 4 * 8 + x % 4;
            const int sum = above[left] + above[left + 4] + below[left] + below[left + 4];
            // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43 and give 11, not 10.
            // Four times 255 still gives 255, so the cast loses nothing.
            half[y * std::size_t{4} * halfWidth + x] = static_cast<std::uint8_t>((sum + 2) / 4);
        }
    }
    return half;
}

// Binds to the active texture unit, which the caller has chosen.
void GlTextures::Bind(const Texture& texture) {
    const bool halved = LeavesOutFirstLevel(texture, pixelScale);
    // A changed pixel scale, or a first edit to an atlas, calls for the other size. Dropping the
    // copy makes the next line build a new one.
    if (texture.gpu.object && static_cast<GlTexture&>(*texture.gpu.object).halved != halved) texture.gpu.object.reset();
    glBindTexture(GL_TEXTURE_2D, GlObject::Of<GlTexture>(texture.gpu, texture, halved).name);
    // An end of 0 means that no row has changed.
    if (texture.endStaleRow == 0) return;

    const TextureLayout& layout = texture.layout;
    // The stale rows lie in `pixels` at full size. They fit the copy, because a texture with
    // `pixels` is never halved.
    const std::size_t rowBytes = std::size_t{layout.format == TextureFormat::Rgba ? 4u : 1u} * layout.width;
    GlWork::Settle();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.firstStaleRow, layout.width,
                    texture.endStaleRow - texture.firstStaleRow, PixelFormat(layout), GL_UNSIGNED_BYTE,
                    &texture.pixels[texture.firstStaleRow * rowBytes]);
    if (layout.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Marks the rows as sent; otherwise each later Bind would send them again.
    texture.endStaleRow = 0;
}

// Binds the framebuffer only when it makes it, so the caller has to bind the returned name itself.
GLuint GlTextures::Framebuffer(const Texture& texture) {
    // Passes false because a texture that is drawn into needs its full size to match the depth
    // buffer made below. The argument counts only if there is no copy yet.
    GlTexture& copy = GlObject::Of<GlTexture>(texture.gpu, texture, false);
    if (copy.framebuffer == 0) {
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        // The copy holds a share in the buffer, which keeps it alive while this framebuffer uses
        // it.
        copy.depth = SharedDepth::Of(texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.depth->buffer);
    }
    return copy.framebuffer;
}

// Without `colored` the surface starts with depth and stencil alone; AddColor can supply the
// colour later.
GlSurface::GlSurface(int width, int height, bool colored) : width(width), height(height) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (colored) AddColor();
    depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
}

void GlSurface::AddColor() {
    // Does nothing if there is colour already, be it a renderbuffer or a texture. Framebuffer 0 is
    // the window's, to which GL lets nothing be attached.
    if (color != 0 || texture != 0 || framebuffer == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
}

// Makes no GL objects and only notes the size.
GlSurface::GlSurface(int width, int height, Window) : width(width), height(height) {}

// Not a copy, though it has the form of a copy constructor: it takes over the size and the depth
// buffer of `shared` and gets a colour texture of its own, with no pixels carried over. What is
// drawn here is therefore tested against the depths that `shared` holds.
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
    // Its own `depth` is not set, so the destructor leaves the shared buffer to its owner.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, shared.depth);
}

// GL ignores the name 0, so parts that were never made need no test.
GlSurface::~GlSurface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

}  // namespace engine
