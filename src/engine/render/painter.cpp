#include "engine/render/painter.h"

#include <stb_image_write.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/render/gl_edge_filter.h"
#include "engine/render/gl_geometry.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gl_textures.h"
#include "engine/render/gl_work.h"
#include "engine/render/material.h"
#include "engine/render/rehearsal.h"
#include "engine/render/shader.h"
#include "engine/render/smoothing_governor.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A software driver's threads draw none of a framebuffer's triangles until they are flushed to them, and until then
/// they wait: sent in parts, the first are drawn while the rest are still on their way. Each flush wakes every one of
/// them, at a cost to the sending thread; in a picture no larger than the usual window they draw each part so soon
/// that parts twice as large do better.
constexpr std::uint32_t kIndicesBetweenFlushes = 3000;
constexpr std::uint32_t kIndicesBetweenFlushesWhenSmall = 6000;
constexpr int kMostSmallPixels = 540 * 960;

/// Whether the window's framebuffer can take a picture straight, which spares copying one in.
bool WindowHasDepthAndStencil() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const auto& [attachment, size, least] : {std::tuple{GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, 24},
                                                  std::tuple{GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, 8}}) {
        GLint type = GL_NONE, bits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        if (type == GL_NONE) return false;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &bits);
        if (bits < least) return false;
    }
    return true;
}

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// A shadow darkens a pixel once, however many fall on it.
void MarkShadows() {
    glStencilMask(0xff);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Clear(std::optional<Color> color, bool depth, bool stencil = false) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (depth || stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void SetClip(const std::optional<Rect>& clip, int width, int height, bool upsideDown) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto column = [&](float x) { return RoundToInt(Clamp01(x / Screen::kWidth) * static_cast<float>(width)); };
    const auto row = [&](float y) { return RoundToInt(Clamp01(y / Screen::kHeight) * static_cast<float>(height)); };
    const int bottom = row(clip->y);
    const int top = row(clip->Max().y);
    glScissor(column(clip->x), upsideDown ? height - top : bottom, column(clip->Max().x) - column(clip->x),
              top - bottom);
}

void SetState(const DrawCall& call, const Shader& shader, bool upsideDown) {
    const Geometry geometry = call.state.geometry;
    const bool solid = geometry == Geometry::Mesh || geometry == Geometry::Solid;
    Switch(GL_DEPTH_TEST, shader.depthTest && call.state.depthTest);
    glDepthMask(solid && shader.blend == BlendMode::Opaque);
    Switch(GL_STENCIL_TEST, geometry == Geometry::Shadow);
    Switch(GL_CULL_FACE, solid && !shader.twoSided);
    glFrontFace((call.toWorld.Determinant() < 0) == upsideDown ? GL_CW : GL_CCW);

    Switch(GL_BLEND, shader.blend != BlendMode::Opaque);
    if (shader.blend == BlendMode::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// Stretches a world drawn smaller over the whole of `to`, its depth too if asked.
void Stretch(const GlSurface& from, const GlSurface& to, bool depth) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Depth cannot be blended: each pixel takes the nearest one's.
    if (depth) {
        glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
}

void Blit(const GlSurface& from, GLuint to, const Viewport& place) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const bool stretched = place.width != from.width || place.height != from.height;
    glBlitFramebuffer(0, 0, from.width, from.height, place.x, place.y, place.x + place.width, place.y + place.height,
                      GL_COLOR_BUFFER_BIT, stretched ? GL_LINEAR : GL_NEAREST);
}

/// The first camera that draws on the screen shows the world. What later ones and the overlay draw over it, widgets
/// and text, has soft edges of its own, which smoothing would only blur.
const Pass* PassWithEdges(const Frame& frame) {
    const auto screen = std::ranges::find(frame.passes, nullptr, &Pass::target);
    if (screen == frame.passes.end() || &*screen == &frame.passes.back()) return nullptr;
    const auto solid = [](const DrawCall& call) {
        return call.state.geometry == Geometry::Mesh || call.state.geometry == Geometry::Solid;
    };
    return std::ranges::any_of(screen->calls, solid) ? &*screen : nullptr;
}

/// Whether a camera after `first` draws on the depth that it left.
bool LaterCameraKeepsDepth(const Frame& frame, const Pass& first) {
    const auto later = frame.passes.begin() + (&first - frame.passes.data()) + 1;
    return std::any_of(later, frame.passes.end() - 1,
                       [](const Pass& pass) { return !pass.target && !pass.clearDepth; });
}

}  // namespace

struct Painter::State {
    void Resize(int width, int height);
    /// Makes the surfaces of a world drawn at that share of the picture's size.
    void ResizeWorld(float scale);
    void Rehearse();
    /// `screen` may be null when the pass has a target.
    void Draw(const Pass& pass, const GlSurface* screen);
    /// Draws the world's pass smaller, smoothed or not, and stretches it over `screen`.
    void DrawSmallWorld(const Pass& pass, bool smooth, bool keepsDepth, const GlSurface& screen);

    const bool software = IsSoftwareDriver();
    std::function<void()> beforeDrawing;
    const bool windowTakesPictures = WindowHasDepthAndStencil();
    const Material plain{Shader::Find("Sprite")};
    const Texture white{{}, {255, 255, 255, 255}};
    GlGeometry geometry;
    GlPrograms programs;
    const GlEdgeFilter edges;
    /// Colour of its own only once something is drawn apart from the window.
    std::optional<GlSurface> picture;
    /// The world before its edges are smoothed, with the picture's depth.
    std::optional<GlSurface> unfiltered;
    std::optional<GlSurface> window;
    /// The world drawn smaller than the picture, once smoothed, and before, with its own depth.
    std::optional<GlSurface> small;
    std::optional<GlSurface> smallUnfiltered;
    /// Where the last picture was painted.
    GLuint painted = 0;
    SmoothingGovernor governor;
    /// How the world of the last picture was drawn, and whether the governor chose that.
    WorldLook lastLook;
    bool lastGoverned = false;
    Rehearsal rehearsal;
    Frame frame;
};

void Painter::State::Resize(int width, int height) {
    if (picture && picture->width == width && picture->height == height) return;
    picture.emplace(width, height, !windowTakesPictures);
    unfiltered.emplace(*picture);
    window.emplace(width, height, GlSurface::Window{});
}

void Painter::State::ResizeWorld(float scale) {
    const int width = std::max(1, RoundToInt(static_cast<float>(picture->width) * scale));
    const int height = std::max(1, RoundToInt(static_cast<float>(picture->height) * scale));
    if (small && small->width == width && small->height == height) return;
    smallUnfiltered.reset();
    small.emplace(width, height);
    smallUnfiltered.emplace(*small);
}

void Painter::State::DrawSmallWorld(const Pass& pass, bool smooth, bool keepsDepth, const GlSurface& screen) {
    Draw(pass, &*smallUnfiltered);
    const GlSurface* world = &*smallUnfiltered;
    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, small->framebuffer);
        glViewport(0, 0, small->width, small->height);
        edges.Apply(smallUnfiltered->texture);
        MarkShadows();
        world = &*small;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    Clear(kBlack, true);
    Stretch(*world, screen, keepsDepth);
}

void Painter::State::Rehearse() {
    if (!rehearsal.Next(frame)) return;
    if (beforeDrawing) beforeDrawing();
    geometry.Upload(frame);
    // The world's picture before smoothing has the same format as one drawn apart.
    Draw(frame.passes.front(), &*unfiltered);
    if (windowTakesPictures) Draw(frame.passes.front(), &*window);
}

void Painter::State::Draw(const Pass& pass, const GlSurface* screen) {
    const int width = pass.target ? pass.target->Width() : screen->width;
    const int height = pass.target ? pass.target->Height() : screen->height;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? GlTextures::Framebuffer(*pass.target) : screen->framebuffer);
    glViewport(0, 0, width, height);
    // Textures of one size share their depth.
    Clear(pass.clearColor, pass.clearDepth || pass.target);

    // A texture's first row is its top, but a framebuffer's is its bottom.
    const bool upsideDown = pass.target != nullptr;
    std::array<float, 16> worldToClip = pass.view.Matrix();
    if (upsideDown) {
        for (int column = 0; column < 4; ++column) worldToClip[column * 4 + 1] *= -1;
    }

    const std::uint32_t betweenFlushes =
        width * height <= kMostSmallPixels ? kIndicesBetweenFlushesWhenSmall : kIndicesBetweenFlushes;
    std::uint32_t unsent = 0;
    for (const DrawCall& call : pass.calls) {
        const Material& material = call.state.material ? *call.state.material : plain;
        if (!material.GetShader() || !programs.Use({pass, worldToClip, call, material, white})) continue;
        SetState(call, *material.GetShader(), upsideDown);
        SetClip(call.state.clip, width, height, upsideDown);
        geometry.Draw(call);
        unsent += call.indexCount;
        if (software && unsent >= betweenFlushes) {
            glFlush();
            unsent = 0;
        }
    }
}

Painter::Painter() : state(std::make_unique<State>()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    MarkShadows();
    current = this;
}

Painter::~Painter() {
    if (current == this) current = nullptr;
    state.reset();
    GlObject::EndContext();
}

FrameStats Painter::Paint(const Viewport& window, const Viewport& picture, Smoothing smoothing) {
    if (smoothing == Smoothing::IfAffordable && state->software) {
        return Paint(window, picture, state->governor.Next(), true);
    }
    return Paint(window, picture, WorldLook{.smooth = smoothing != Smoothing::Never}, false);
}

FrameStats Painter::Paint(const Viewport& window, const Viewport& picture, WorldLook look) {
    return Paint(window, picture, look, false);
}

FrameStats Painter::Paint(const Viewport& window, const Viewport& picture, WorldLook look, bool governed) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    const bool first = !state->picture;
    state->Resize(picture.width, picture.height);
    if (!first) state->Rehearse();

    state->frame.pixelScale = static_cast<float>(picture.height) / Screen::kHeight;
    GlTextures::SetPixelScale(state->frame.pixelScale);
    const FrameStats stats = BuildFrame(state->frame);
    if (state->beforeDrawing) state->beforeDrawing();
    state->geometry.Upload(state->frame);
    state->lastLook = look;
    state->lastGoverned = governed;

    const Pass* world = look.smooth || look.scale < 1 ? PassWithEdges(state->frame) : nullptr;
    const bool small = world && look.scale < 1;
    const bool keepsDepth = world && LaterCameraKeepsDepth(state->frame, *world);
    // A picture that fills the window goes straight into it, unless a later camera needs the world's depth.
    const bool direct = state->windowTakesPictures && picture == window && !keepsDepth;
    if (!direct) state->picture->AddColor();
    const GlSurface& screen = direct ? *state->window : *state->picture;
    if (small) state->ResizeWorld(look.scale);
    // A software driver sends each framebuffer's work to all its threads at once, a clear on its own too: the first
    // picture on the screen is cleared just before it is drawn, after the cameras that draw into textures.
    bool cleared = false;
    const auto clearFirst = [&] {
        if (std::exchange(cleared, true)) return;
        const GlSurface& first = small ? *state->smallUnfiltered : world ? *state->unfiltered : screen;
        glBindFramebuffer(GL_FRAMEBUFFER, first.framebuffer);
        Clear(kBlack, true);
    };
    for (const Pass& pass : state->frame.passes) {
        if (!pass.target) clearFirst();
        if (&pass != world) {
            state->Draw(pass, &screen);
        } else if (small) {
            state->DrawSmallWorld(pass, look.smooth, keepsDepth, screen);
        } else {
            state->Draw(pass, &*state->unfiltered);
            glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
            glViewport(0, 0, picture.width, picture.height);
            state->edges.Apply(state->unfiltered->texture);
            MarkShadows();
            // The filter marks pixels in the stencil buffer, where shadows keep count.
            if (keepsDepth) Clear(std::nullopt, false, true);
        }
    }
    clearFirst();
    state->painted = screen.framebuffer;

    if (!direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (picture != window) Clear(kBlack, false);
        Blit(*state->picture, 0, picture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A software driver's threads draw on while the next frame is built; what reads or writes textures waits.
    if (state->software) GlWork::Sent();
    return stats;
}

WorldLook Painter::LastLook() const {
    return state->lastLook;
}

void Painter::SetBeforeDrawing(std::function<void()> call) {
    state->beforeDrawing = std::move(call);
}

void Painter::FrameTook(float milliseconds, float budgetMilliseconds) {
    if (state->lastGoverned) state->governor.Record(milliseconds, state->lastLook, budgetMilliseconds);
}

Screenshot Painter::Capture() const {
    if (!state->picture) return {};
    Screenshot shot{state->picture->width, state->picture->height, {}};
    std::vector<PackedColor> pixels(static_cast<std::size_t>(shot.width) * shot.height);
    GlWork::Settle();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state->painted);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

    shot.rgb.reserve(pixels.size() * 3);
    for (int row = shot.height - 1; row >= 0; --row) {
        for (const PackedColor& pixel : std::span(pixels).subspan(row * shot.width, shot.width)) {
            shot.rgb.insert(shot.rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return shot;
}

void Painter::PaintTargets(const Frame& frame) {
    if (!std::ranges::all_of(frame.passes, &Pass::target)) throw std::invalid_argument("a pass without a target");
    state->geometry.Upload(frame);
    for (const Pass& pass : frame.passes) state->Draw(pass, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> Painter::ReadBack(const Texture& texture) const {
    if (texture.Layout().format != TextureFormat::Rgba) throw std::invalid_argument("only RGBA textures read back");
    std::vector<std::uint8_t> pixels(std::size_t{4} * texture.Width() * texture.Height());
    GlWork::Settle();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GlTextures::Framebuffer(texture));
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

void Painter::SavePng(const std::string& path) const {
    const Screenshot shot = Capture();
    if (shot.rgb.empty() || !stbi_write_png(path.c_str(), shot.width, shot.height, 3, shot.rgb.data(), 0)) {
        throw std::runtime_error("cannot write a picture to " + path);
    }
}

}  // namespace engine
