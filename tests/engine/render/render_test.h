/*
 * Gives render tests their common ground: a tolerant comparison of vectors, a source of flat
 * rectangles, and a fixture that spawns cameras and square meshes from YAML. An Overlay feeds its
 * patches to the renderer for as long as it lives, while the fixture's helpers return handles to
 * components of spawned objects.
 */
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/triangle_source.h"
#include "support/game/game_test.h"

namespace engine {

// The tolerance bounds the distance between the points, not each coordinate. A NaN in either
// vector fails, as its comparison is false.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Rectangles on the overlay, drawn in order.
class Overlay final : TriangleSource {
public:
    struct Patch {
        Rect place;
        Color color = kWhite;
        const Texture* texture = nullptr;
        std::optional<Rect> clip = std::nullopt;
    };

    // Registers this very object by reference, so it has to stay in place until the destructor
    // takes it off again.
    explicit Overlay(std::vector<Patch> patches) : patches(std::move(patches)) { AddTriangleSource(*this); }
    ~Overlay() { RemoveTriangleSource(*this); }

private:
    void Collect(const Camera* camera, TriangleSink& sink) override {
        // Collect is also called for cameras; the overlay is the pass without one, and drawing in
        // both would show the patches more than once.
        if (camera) return;
        for (const Patch& patch : patches) {
            std::vector<FlatVertex> quad;
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
                const Vec2 position = patch.place.Min() + patch.place.Size() * corner;
                // The corner runs from 0 to 1 and scales the size, so it serves as texture
                // coordinate too, with v flipped: the corner at the rectangle's minimum gets v =
                // 1.
                quad.push_back({WithZ(position), {corner.x, 1 - corner.y}, Pack(patch.color)});
            }
            sink.Add({quad, {}, patch.texture, nullptr, patch.clip});
        }
    }

    std::vector<Patch> patches;
};

class RenderTest : public support::GameTest {
protected:
    /// Two units square, facing -z. Unused vertices make it a mesh that the driver keeps.
    static std::shared_ptr<Mesh> Square(std::size_t vertexCount = 4) {
        std::vector<Vec3> corners{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        // Fewer than 4 would drop corners that the triangles below refer to.
        corners.resize(vertexCount);
        auto mesh = std::make_shared<Mesh>();
        mesh->SetPositions(corners);
        // This winding gives (0, 2, 0) x (2, 2, 0) = (0, 0, -4) for the first triangle, hence a
        // normal along -z. Normals are computed from positions and triangles, so both are set
        // first.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        return mesh;
    }

    Ref<Camera> SpawnCamera(const std::string& fields = "", const std::string& node = "") {
        return SpawnYaml("{components: {Camera: {" + fields + "}}, " + node + "}")->GetComponent<Camera>();
    }

    Ref<MeshRenderer> SpawnSquare(const std::string& node, const std::string& fields = "materials: [Materials/Glow]") {
        const auto renderer =
            SpawnYaml("{components: {MeshRenderer: {" + fields + "}}, " + node + "}")->GetComponent<MeshRenderer>();
        renderer->SetMesh(Square());
        return renderer;
    }
};

}  // namespace engine
