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
/// may be in sight are sent. A crowded view is posed, and its triangles chosen, on several threads.
class PassBuilder final : public TriangleSink {
public:
    /// Fills the frame's last pass, whose view and lighting are set.
    explicit PassBuilder(Frame& frame);

    const View& GetView() const { return pass.view; }

    void BeginGroup(int sortingOrder, Vec3 position = {}) override;
    void Add(const Triangles& triangles) override;
    float PixelScale() const override { return frame.pixelScale; }
    /// Its transparent parts join the current group. What it refers to must last until `Finish`.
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

    struct PieceAt {
        std::vector<Piece>* list;
        std::size_t index;

        Piece& operator*() const { return (*list)[index]; }
    };
    struct PartWork {
        MeshPart part;
        bool showsBacks;
        /// Its indices wait in `looseIndices` from its call's first index, with room for all of the part's.
        PieceAt piece;
    };
    /// What is left to do for a mesh once it is added, which `Finish` spreads over threads: posing it, casting its
    /// shadow and choosing the triangles of each part. Each writes only its own vertices, indices and pieces.
    struct MeshWork {
        MeshInstance instance;
        Bounds box;
        bool mirrored = false;
        /// Where it is posed among the frame's solid vertices, if it is.
        std::optional<std::uint32_t> firstVertex;
        /// Where its shadow is among the flat vertices, if it casts one in sight.
        std::optional<std::uint32_t> shadowVertex;
        Shadow shadow{};
        std::optional<PieceAt> shadowPiece;
        std::vector<PartWork> parts;
    };

    std::uint32_t Reserve(const MeshInstance& instance);
    void AddPart(MeshWork& work, const MeshPart& part, const Material& material);
    Shadow ShadowOf(const MeshInstance& instance) const;
    void AddShadow(MeshWork& work, const Shadow& shadow);

    void Do(const MeshWork& work);
    void Pose(const MeshWork& work);
    void CastShadow(const MeshWork& work);
    void ChooseTriangles(const MeshWork& work, const PartWork& part, std::span<const std::uint8_t> beyond);
    /// Does the work of every mesh added.
    void FinishMeshes();

    Bounds OnScreen(const Bounds& box) const;
    void Emit(std::span<const Piece> pieces, bool keepOverlapsInOrder);
    static Batch* FindBatch(std::span<Batch> batches, const Piece& piece, bool keepOverlapsInOrder);

    Frame& frame;
    Pass& pass;
    std::vector<Piece> solids;
    std::vector<Piece> shadows;
    std::vector<Piece> transparents;
    std::vector<std::uint32_t> looseIndices;
    std::vector<MeshWork> meshes;
    int groupOrder = 0;
    float groupDepth = 0;
};

}  // namespace engine
