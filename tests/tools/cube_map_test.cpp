// The cube-map renderer in its developer scene, drawn in a window of its own: the lamp on each axis around the probe
// lands in the face of that axis.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/cubemap.h"
#include "engine/scene/object.h"
#include "support/game/game_test.h"
#include "tools/effect_tests.h"

namespace {

using engine::CubeFace;

// Opens the scene in an offscreen window and keeps its renderer for the tests. The window option
// is set before Restart, which starts the game again with it.
class CubemapScene : public support::GameTest {
protected:
    CubemapScene() {
        options.window = engine::Window::Options{.offscreen = true};
        Restart();
        LoadScene("Tests/Tools/Cubemap");
        Step(2);
        renderer = engine::FindObject("Renderer")->GetComponent<RenderToCubeMap>();
    }

    /// The middle of a face, red, green and blue.
    engine::Vec3 Middle(CubeFace face) const {
        // Faces are read as rows of four-byte pixels, so the middle one starts at ((size / 2) *
        // size + size / 2) * 4. For a size of 4 that is (2 * 4 + 2) * 4 = byte 40. The checked
        // at() throws if the face is shorter than its size promises.
        const int size = renderer->newOne->Size();
        const std::vector<std::uint8_t> pixels = renderer->newOne->ReadFace(face);
        const std::uint8_t* rgba = &pixels.at(((size / 2) * size + size / 2) * 4);
        return {static_cast<float>(rgba[0]), static_cast<float>(rgba[1]), static_cast<float>(rgba[2])};
    }

    // Looks at every byte, alpha included, so a face counts as blank only while nothing at all has
    // been written to it.
    bool Blank(CubeFace face) const {
        const std::vector<std::uint8_t> pixels = renderer->newOne->ReadFace(face);
        return std::ranges::all_of(pixels, [](std::uint8_t byte) { return byte == 0; });
    }

    engine::Ref<RenderToCubeMap> renderer;
};

TEST_F(CubemapScene, RenderDrawsEachAxisLampIntoItsFaceFromACameraThatIsGoneAtOnce) {
    ASSERT_TRUE(renderer && renderer->newOne);
    ASSERT_TRUE(Blank(CubeFace::PositiveX));
    // Counted before the press, so that a camera left behind shows up as a difference and not as a
    // fixed number that changes with the scene.
    const std::size_t cameras = engine::Camera::InDrawOrder().size();

    Press("Render");
    EXPECT_FALSE(engine::FindObject("Cubemap_Camera"));
    EXPECT_EQ(engine::Camera::InDrawOrder().size(), cameras);

    // The lamps: red on +x, green on -x, magenta above, blue ahead and yellow behind.
    const struct {
        CubeFace face;
        bool red, green, blue;
    } faces[] = {{CubeFace::PositiveX, true, false, false},
                 {CubeFace::NegativeX, false, true, false},
                 {CubeFace::PositiveY, true, false, true},
                 {CubeFace::PositiveZ, false, false, true},
                 {CubeFace::NegativeZ, true, true, false}};
    for (const auto& [face, red, green, blue] : faces) {
        const engine::Vec3 middle = Middle(face);
        // The weakest channel that should be lit must beat the strongest that should be dark by
        // more than 20. Channels of the other kind are replaced by 255 or 0, so they cannot decide
        // the result. A magenta middle of (200, 30, 180) gives least = min(200, 255, 180) = 180
        // and most = max(0, 30, 0) = 30, and 180 > 50 passes.
        const float least = std::min({red ? middle.x : 255, green ? middle.y : 255, blue ? middle.z : 255});
        const float most = std::max({red ? 0 : middle.x, green ? 0 : middle.y, blue ? 0 : middle.z});
        EXPECT_GT(least, most + 20) << "face " << static_cast<int>(face) << ": " << middle.x << ", " << middle.y << ", "
                                    << middle.z;
    }
    // No lamp hangs below the probe, so this face is held only to having been drawn.
    EXPECT_FALSE(Blank(CubeFace::NegativeY)) << "the floor";
}

TEST_F(CubemapScene, WithoutATargetOrACubeMapNothingIsDrawn) {
    // The cube map is held here while the renderer lacks it. It has to be put back before the
    // second call, both to leave the target as the only thing missing and because Blank reads the
    // faces through the renderer.
    const auto cubemap = renderer->newOne;
    renderer->newOne = nullptr;
    renderer->renderToCubemap();
    renderer->newOne = cubemap;
    renderer->Target = nullptr;
    renderer->renderToCubemap();
    EXPECT_FALSE(engine::FindObject("Cubemap_Camera"));
    for (const CubeFace face : engine::Cubemap::kFaces) EXPECT_TRUE(Blank(face));
}

}  // namespace
