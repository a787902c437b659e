/*
 * Counts the triangles and draw calls of built frames to check culling, batching, shadows and draw
 * order without looking at pixels. Most tests spawn a camera and some objects, measure, and
 * compare with a second measurement or a known number. `SolidTriangles` goes further and collects
 * the corners themselves, so that a frame built on several threads can be compared with its
 * objects built one by one.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <array>

#include "engine/render/frame.h"
#include "engine/render/render_test.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using FrameTest = RenderTest;

TEST_F(FrameTest, DrawsOnlyWhatTheCameraCanSee) {
    SpawnCamera("fieldOfView: 90, far: 100, layers: {except: [UI]}");
    // At depth 10 the view reaches 10 up and 10 * 9 / 16 = 5.625 aside. A square centred at 6.5
    // still reaches in with its near edge, one at 6.8 does not. At 8 it takes a width of 3 to
    // reach in, and neither a flattened depth nor a mirrored width may hide it.
    const std::pair<const char*, bool> cases[] = {
        {"position: [0, 0, 10]", true},
        {"position: [6.5, 0, 10]", true},
        {"position: [6.8, 0, 10]", false},
        {"position: [0, -11.2, 10]", false},
        {"position: [0, 0, -10]", false},
        {"position: [0, 0, 101]", false},
        {"position: [0, 0, 10], layer: UI", false},
        {"position: [0, 0, 10], active: false", false},
        {"position: [0, 0, 10], scale: 0", false},
        {"position: [8, 0, 10], scale: [3, 1, 0]", true},
        {"position: [8, 0, 10], scale: [-3, 1, 1]", true},
    };
    for (const auto& [node, seen] : cases) {
        const Ref<MeshRenderer> square = SpawnSquare(node);
        EXPECT_EQ(MeasureFrame().triangles, seen ? 2 : 0) << node;
        // Without this the next case would count this square too.
        DestroyNow(square->GetObject());
    }
}

TEST_F(FrameTest, AMeshThatTheDriverKeepsIsSentWithoutTheTrianglesOutOfSightOrFacingAway) {
    SpawnCamera("fieldOfView: 90");
    // Too many corners to be posed here: the driver keeps it.
    const std::pair<const char*, int> cases[] = {
        {"position: [0, 0, 10], scale: 100", 2},  // every corner beyond the view, yet across it
        {"position: [0, 0, 10], rotation: [0, 180, 0]", 0},
        {"position: [0, 0, 10], scale: [-1, 1, 1]", 2},
        {"position: [0, 0, 10], scale: [1, 1, 0]", 2},
    };
    for (const auto& [node, triangles] : cases) {
        const Ref<MeshRenderer> square = SpawnSquare(node);
        square->SetMesh(Square(5000));
        EXPECT_EQ(MeasureFrame().triangles, triangles) << node;
        DestroyNow(square->GetObject());
    }

    // One triangle before the eye and one far to its right, in one mesh.
    std::vector<Vec3> corners{{-1, -1, 10}, {0, 1, 10}, {1, -1, 10}, {99, -1, 10}, {100, 1, 10}, {101, -1, 10}};
    // Pads the mesh with corners that no triangle uses, just to make it as large as those above.
    corners.resize(5000);
    const auto pair = std::make_shared<Mesh>();
    pair->SetPositions(corners);
    pair->SetTriangles({0, 1, 2, 3, 4, 5});
    pair->RecalculateNormals();
    SpawnSquare("position: [0, 0, 0]")->SetMesh(pair);
    // At depth 10 the second triangle, at x from 99 to 101, is far beyond the 5.625 that the view
    // reaches.
    EXPECT_EQ(MeasureFrame().triangles, 1);
}

TEST_F(FrameTest, ACrowdCostsNoMoreCallsThanOneMonster) {
    SpawnCamera("", "position: [0, 8, -60]");
    const std::string monster =
        "{extends: Models/Monsters/Skeleton, patch: {Skin: {components: {SkinnedMeshRenderer: {castShadow: true}}}}}";
    SpawnYaml(monster);
    const FrameStats one = MeasureFrame();
    // Starts at 1 because one monster already stands there, which makes 20. They cast shadows, so
    // those must share calls as well.
    for (int i = 1; i < 20; ++i) SpawnYaml(monster);
    EXPECT_EQ(MeasureFrame().drawCalls, one.drawCalls);
    EXPECT_EQ(MeasureFrame().triangles, one.triangles * 20);
}

/// The corners of each solid triangle and each shadow's, in the world, in no order.
std::vector<std::array<float, 9>> SolidTriangles() {
    Frame frame;
    BuildFrame(frame);
    std::vector<std::array<float, 9>> triangles;
    for (const Pass& pass : frame.passes) {
        for (const DrawCall& call : pass.calls) {
            const Geometry geometry = call.state.geometry;
            const auto corner = [&](std::uint32_t at) {
                // A mesh that the driver keeps has its corners in its own space, so they go
                // through `toWorld`. The corners in the frame's own lists are taken as they are.
                switch (geometry) {
                    case Geometry::Mesh: return call.toWorld.Point(call.mesh->Vertices()[at].position);
                    case Geometry::Solid: return frame.solidVertices[at].position;
                    default: return frame.flatVertices[at].position;
                }
            };
            if (geometry == Geometry::Flat || geometry == Geometry::Sky) continue;
            for (std::uint32_t i = call.firstIndex; i < call.firstIndex + call.indexCount; i += 3) {
                // Nine floats, three for each corner, so that whole triangles can be sorted and
                // compared.
                std::array<float, 9>& corners = triangles.emplace_back();
                for (int k = 0; k < 3; ++k) {
                    const Vec3 p = corner(frame.indices[i + k]);
                    std::copy_n(&p.x, 3, &corners[k * 3]);
                }
            }
        }
    }
    // The order in which triangles were written must not matter to the comparison.
    std::ranges::sort(triangles);
    return triangles;
}

TEST_F(FrameTest, ACrowdBuiltOnSeveralThreadsHasTheTrianglesOfEachAlone) {
    SpawnCamera("", "position: [0, 8, -60]");
    std::vector<std::array<float, 9>> each;
    std::vector<Ref<Object>> crowd;
    for (int i = 0; i < 12; ++i) {
        // Four columns from x = -9 to 9 and three rows from z = 0 to 10: for i = 7 it is 3 * 6 - 9
        // = 9 and 1 * 5 = 5. Every third place gets a square, the others a skeleton.
        const std::string place = fmt::format("[{}, 0, {}]", i % 4 * 6 - 9, i / 4 * 5);
        if (i % 3 == 0) {
            // Too many corners to be posed here: the driver keeps it.
            const Ref<MeshRenderer> square = SpawnSquare("position: " + place + ", scale: 3");
            square->SetMesh(Square(5000));
            crowd.push_back(square->GetObject());
        } else {
            crowd.push_back(SpawnYaml("{extends: Models/Monsters/Skeleton, position: " + place +
                                      ", patch: {Skin: {components: {SkinnedMeshRenderer: {castShadow: true}}}}}"));
        }
        // One alone is built on one thread.
        for (int j = 0; j < i; ++j) crowd[j]->SetActive(false);
        const auto alone = SolidTriangles();
        // An object out of view would add nothing and make the final comparison prove less.
        ASSERT_FALSE(alone.empty()) << i;
        each.insert(each.end(), alone.begin(), alone.end());
        for (int j = 0; j < i; ++j) crowd[j]->SetActive(true);
    }
    // Sorted runs put one after another are not sorted as a whole. The comparison is exact, so the
    // threads must give the same floats, not just close ones.
    std::ranges::sort(each);
    EXPECT_EQ(SolidTriangles(), each);
}

TEST_F(FrameTest, ASkinIsCulledWhereItsBonesAre) {
    SpawnCamera("", "position: [0, 8, -60]");
    const Ref<Transform> monster = Spawn("Models/Monsters/Skeleton")->GetTransform();
    const int triangles = MeasureFrame().triangles;
    monster->Find("Skin")->SetPosition({500, 0, 0});
    // Moving the skin's own node changes nothing, as the bones place the corners. Moving the root
    // bone takes the monster out of view.
    EXPECT_EQ(MeasureFrame().triangles, triangles);
    monster->Find("Root")->SetPosition({500, 0, 0});
    EXPECT_EQ(MeasureFrame().triangles, 0);
}

TEST_F(FrameTest, AShadowShaderOverrulesTheRenderer) {
    SpawnCamera("", "position: [0, 5, -20]");
    // The square is one call and its shadow another. One shader casts without `castShadow`,
    // another refuses in spite of it, and in the last case the keyword and its property take the
    // shadow away again.
    const std::pair<const char*, int> cases[] = {
        {"materials: [Materials/Lit]", 1},
        {"materials: [Materials/Lit], castShadow: true", 2},
        {"materials: [{shader: Unlit/HardShadowPlanar}]", 2},
        {"materials: [{shader: Unlit/NoShadowPlanar}], castShadow: true", 1},
        {"materials: [{shader: Unlit/HardShadowPlanar, keywords: [_UpperGround], properties: {_LightDir: [0, -1, 1, "
         "9]}}]",
         1},
    };
    for (const auto& [fields, calls] : cases) {
        const Ref<MeshRenderer> square = SpawnSquare("position: [0, 2, 0]", fields);
        EXPECT_EQ(MeasureFrame().drawCalls, calls) << fields;
        DestroyNow(square->GetObject());
    }
}

TEST_F(FrameTest, OverlappingEffectsKeepTheirOrderUntilThereAreMany) {
    SpawnCamera();
    const auto callsWith = [&](int puffs) {
        for (int i = 0; i < puffs; ++i) {
            // Neighbours differ in material, so they cannot share a call while their order is
            // kept.
            const std::string material = i % 2 ? "Particles/Smoke" : "Particles/Dot";
            SpawnYaml(
                "{position: [0, 0, 10], components: {ParticleSystem: {count: 1, lifetime: 9, speed: 0, size: 4, "
                "materials: [" +
                material + "]}}}");
        }
        Step(2);
        return MeasureFrame().drawCalls;
    };
    // Puffs stay from one count to the next, so the last one sees 206. The calls of the empty
    // frame are taken off: six puffs cost six calls, but so many must be merged even though their
    // materials alternate.
    const int none = callsWith(0);
    EXPECT_EQ(callsWith(6) - none, 6);
    EXPECT_LT(callsWith(200) - none, 30);
}

TEST_F(FrameTest, WidgetsAreBatchedAcrossThoseThatTheyDoNotOverlap) {
    const Texture atlas({});
    const Texture glyphs({});
    std::vector<Overlay::Patch> buttons;
    // Ten buttons, 90 high and 100 apart, do not touch each other. Each label overlaps just its
    // own button, so all the buttons can go in one call and all the labels in a second.
    for (float y = 0; y < 1000; y += 100) {
        buttons.push_back({{0, y, 300, 90}, kWhite, &atlas});
        buttons.push_back({{20, y + 20, 200, 50}, kWhite, &glyphs});
    }
    {
        // The block ends this overlay before the next one is made, which would otherwise be
        // counted on top of it.
        const Overlay list(buttons);
        EXPECT_EQ(MeasureFrame().drawCalls, 2);
    }
    // The dialog uses the buttons' texture but covers labels, so it cannot join the first call and
    // needs a third.
    buttons.push_back({{0, 0, 500, 500}, kWhite, &atlas});
    const Overlay listUnderDialog(buttons);
    EXPECT_EQ(MeasureFrame().drawCalls, 3);
}

}  // namespace
}  // namespace engine
