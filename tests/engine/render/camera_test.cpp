/*
 * Checks the camera's conversions between world and screen in both directions, and which camera
 * counts as the main one.
 */
#include "engine/render/render_test.h"

namespace engine {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenWhateverItsScale) {
    // The turn of 90 degrees makes the camera look along +x, so x = 11 is 10 deep. There the view
    // reaches 10 up and 10 * 9 / 16 = 5.625 aside, which puts z = 3 - 5.625 = -2.625 on the right
    // edge, 1080. The odd scale must change nothing.
    const struct {
        const char* lens;
        Vec3 world;
        Vec3 screen;
    } cases[] = {
        {"fieldOfView: 90", {11, 2, 3}, {540, 960, 10}},
        {"fieldOfView: 90", {11, 12, 3}, {540, 1920, 10}},
        {"fieldOfView: 90", {11, 2, -2.625f}, {1080, 960, 10}},
        {"fieldOfView: 90", {-4, 2, 3}, {540, 960, -5}},
        {"orthographic: true, orthographicSize: 8", {41, -6, 7.5f}, {0, 0, 40}},
    };
    for (const auto& [lens, world, screen] : cases) {
        const Ref<Camera> camera = SpawnCamera(lens, "position: [1, 2, 3], rotation: [0, 90, 0], scale: [3, 0, -1]");
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(world), screen, 0.05f)) << lens;
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world)) << lens;
        // A point behind the eye is not on the ray that starts there.
        if (screen.z < 0) continue;
        const Ray ray = camera->ScreenPointToRay(screen.XY());
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, world)), world)) << lens;
    }
}

TEST_F(CameraTest, TheMainOneIsTaggedAndEnabled) {
    SpawnCamera();
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> eye = SpawnCamera("", "tag: MainCamera");
    const Ref<Camera> chase = SpawnCamera("", "tag: MainCamera");
    // Of two that qualify, the one spawned first wins.
    EXPECT_EQ(Camera::Main(), eye);
    eye->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), chase);
}

}  // namespace
}  // namespace engine
