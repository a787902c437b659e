#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/frame.h"
#include "engine/render/shader.h"

namespace engine {

/// One showing of a mesh.
struct MeshInstance {
    const Mesh* mesh = nullptr;
    /// One for each part. The last serves any further parts; those left over draw the whole mesh again.
    std::span<const std::shared_ptr<Material>> materials;
    Affine toWorld = {};
    /// For a skinned mesh, in place of `toWorld`: for each bone, the map from the mesh's space to the world.
    std::span<const Affine> skin = {};
    Color tint = kWhite;
    bool castShadow = false;

    Bounds WorldBounds() const;
};

/// Gathers what one camera sees and turns it into few draw calls, in this order: solid things from near to far,
/// the sky, shadows, transparent things. Skinned and small meshes are posed here rather than by the driver, so that
/// all of one material go in one call. Of the meshes that the driver keeps, only the triangles that face the eye and
/// may be in sight are sent.
class PassBuilder final : public TriangleSink {
public:
    /// Fills the frame's last pass, whose view and lighting are set.
    explicit PassBuilder(Frame& frame);

    const View& GetView() const { return pass.view; }

    void BeginGroup(int sortingOrder, Vec3 position = {}) override;
    void Add(const Triangles& triangles) override;
    float PixelScale() const override { return frame.pixelScale; }
    /// Its transparent parts join the current group.
    void Add(const MeshInstance& instance);

    void Finish();

private:
    /// Triangles that could be a call of their own. Indices of the frame's vertices wait in `looseIndices`.
    struct Piece {
        DrawCall call;
        int sortingOrder = 0;
        float depth = 0;
        Bounds onScreen = {};
    };
    struct Batch {
        std::vector<const Piece*> pieces;
        Bounds onScreen;
    };
    struct Shadow {
        ShadowKind kind;
        Vec3 direction;
        float groundHeight;
        Color color;
    };

    std::uint32_t Pose(const MeshInstance& instance);
    void AddPart(const MeshInstance& instance, const MeshPart& part, const Material& material,
                 std::optional<std::uint32_t> firstVertex, bool mirrored, const Bounds& box);
    Shadow ShadowOf(const MeshInstance& instance) const;
    void AddShadow(const Mesh& mesh, std::uint32_t firstVertex, bool mirrored, const Shadow& shadow, const Bounds& box);

    Bounds OnScreen(const Bounds& box) const;
    void Emit(std::span<const Piece> pieces, bool keepOverlapsInOrder);
    static Batch* FindBatch(std::span<Batch> batches, const Piece& piece, bool keepOverlapsInOrder);

    Frame& frame;
    Pass& pass;
    std::vector<Piece> solids;
    std::vector<Piece> shadows;
    std::vector<Piece> transparents;
    std::vector<std::uint32_t> looseIndices;
    /// For each corner of the mesh that the driver keeps and that is being added, the sides of the view it lies beyond.
    std::vector<std::uint8_t> beyond;
    int groupOrder = 0;
    float groupDepth = 0;
};

}  // namespace engine
