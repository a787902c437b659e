#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/packed_color.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct FlatVertex {
    Vec3 position;  ///< In the world for a camera; on the virtual screen (y up) for the overlay.
    Vec2 uv;
    PackedColor color;
};

/// Unlit, blended triangles, seen from both sides.
struct Triangles {
    std::span<const FlatVertex> vertices;
    std::span<const std::uint16_t> indices;   ///< Empty: every four vertices, in order round it, are a quad.
    const Texture* texture = nullptr;         ///< None: the material's main texture, or else white.
    const Material* material = nullptr;       ///< None: texture times vertex colour.
    std::optional<Rect> clip = std::nullopt;  ///< On the virtual screen, y up.
    bool depthTest = true;                    ///< Whether solid things in front hide them.
};

/// Takes the triangles of one camera, or of the overlay.
class TriangleSink {
public:
    /// Starts a group, such as a canvas or a text in the scene. Groups, particles and other transparent things are
    /// drawn by ascending `sortingOrder`, then from far to near by `position`, then in the order given.
    virtual void BeginGroup(int sortingOrder, Vec3 position = {}) = 0;

    /// Adds to the current group, over what it already has. Vertices and indices are copied; texture and material
    /// must last until the frame is drawn. Add each widget by itself: the sink gathers them into few draw calls,
    /// also across widgets of another texture that they do not overlap.
    virtual void Add(const Triangles& triangles) = 0;

    /// Pixels of the window for each virtual pixel: 0.5 at 540 x 960.
    virtual float PixelScale() const = 0;

protected:
    ~TriangleSink() = default;
};

/// Something outside the renderer that has triangles to show.
class TriangleSource {
public:
    /// Called on each drawn frame, once for every camera and last, with no camera, for the overlay. Sources check
    /// `camera->Sees(layer)` themselves. Frames may be skipped or never drawn, so this must not change the game.
    virtual void Collect(const Camera* camera, TriangleSink& sink) = 0;

protected:
    ~TriangleSource() = default;
};

/// A source is asked from when it is added until it is removed.
void AddTriangleSource(TriangleSource& source);
void RemoveTriangleSource(TriangleSource& source);

/// In the order in which they were added.
std::span<TriangleSource* const> TriangleSources();

}  // namespace engine
