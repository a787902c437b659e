#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/triangle_source.h"
#include "engine/render/view.h"

namespace engine {

/// Where the vertices of a draw call are.
enum class Geometry : std::uint8_t {
    Mesh,    ///< In a mesh that the driver keeps; its triangles in view are among the frame's indices.
    Solid,   ///< In the frame's `solidVertices`.
    Flat,    ///< In the frame's `flatVertices`.
    Shadow,  ///< Likewise; no pixel is covered twice.
    Sky,     ///< Nowhere: it fills what solid things left uncovered.
};

/// All that triangles must share to be drawn by one call.
struct DrawState {
    Geometry geometry = Geometry::Flat;
    const Material* material = nullptr;  ///< None: texture times vertex colour.
    const Texture* texture = nullptr;    ///< Takes the place of the material's main texture.
    std::optional<Rect> clip = std::nullopt;
    bool depthTest = true;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState state;
    std::uint32_t firstIndex = 0;  ///< In the frame's indices.
    std::uint32_t indexCount = 0;

    const Mesh* mesh = nullptr;
    Affine toWorld = {};
    Color tint = kWhite;
};

/// What one camera, or the overlay, draws.
struct Pass {
    View view;
    Lighting lighting;
    const Texture* target = nullptr;  ///< None: the screen.
    std::optional<Color> clearColor;
    bool clearDepth = false;
    std::vector<DrawCall> calls;
};

/// One picture as plain data: culled, sorted and batched, ready for the driver. It points at assets of the scene,
/// so it is good until the next step.
struct Frame {
    /// Pixels of the picture for each virtual pixel. Set it before building.
    float pixelScale = 0.5f;

    std::vector<Pass> passes;
    std::vector<MeshVertex> solidVertices;
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> indices;

    /// Keeps the memory.
    void Clear() {
        passes.clear();
        solidVertices.clear();
        flatVertices.clear();
        indices.clear();
    }
};

}  // namespace engine
