/*
 * Measures image meshes instead of listing their vertices. CoverOf reduces a mesh of four-vertex
 * quads to an area and a centre of mass, which the sliced and radial tests compare with values
 * worked out by hand, while the straight fill test reads single corners.
 */
#include "engine/ui/image_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr Rect kRect{-100, -50, 200, 100};

struct Cover {
    float area = 0;
    Vec2 centre;
};

// Splits each quad into triangles 0-1-2 and 0-2-3. The area is a length, so either winding counts
// as positive, and quads that overlap show up as too much area.
Cover CoverOf(const ImageMesh& mesh) {
    Cover cover;
    for (std::size_t quad = 0; quad < mesh.size(); quad += 4) {
        for (const std::size_t i : {quad + 1, quad + 2}) {
            const Vec2 a = mesh[quad].position, b = mesh[i].position, c = mesh[i + 1].position;
            const float area = Cross(WithZ(b - a), WithZ(c - a)).Length() / 2;
            cover.area += area;
            cover.centre += (a + b + c) * (area / 3);
        }
    }
    if (cover.area > 0) cover.centre = cover.centre / cover.area;
    return cover;
}

TEST(ImageMesh, SlicesCoverTheRectangleOnceEvenWhenTheBorderHasNoRoom) {
    for (const Rect rect : {kRect, Rect{0, 0, 10, 100}}) {
        ImageMesh mesh;
        AddSliced(mesh, rect, {64, 64}, {20, 20, 20, 20}, 1);
        EXPECT_NEAR(CoverOf(mesh).area, rect.width * rect.height, 0.1f);
    }
}

// A quarter of the width of 200 leaves x from 50 to 100, so the picture starts at 0.75 there.
TEST(ImageMesh, AStraightFillCutsThePictureAndDoesNotSqueezeIt) {
    ImageMesh mesh;
    AddStretched(mesh, kRect);
    CutToFill(mesh, kRect, false, true, 0.25f);
    ASSERT_EQ(mesh.size(), 4u);
    EXPECT_EQ(mesh[0].position, (Vec2{50, -50}));
    EXPECT_EQ(mesh[0].spritePoint, (Vec2{0.75f, 0}));
    EXPECT_EQ(mesh[2].position, kRect.Max());
}

// An eighth clockwise from the right ends at the lower right corner: the triangle (0, 0), (100,
// 0), (100, -50) has area 2500 and centre (66.7, -16.7).
TEST(ImageMesh, ARadialFillSweepsFromItsOrigin) {
    const struct {
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 centre;
    } cases[] = {
        {FillOrigin::Top, true, 0.25f, {50, 25}},
        {FillOrigin::Top, false, 0.5f, {-50, 0}},
        {FillOrigin::Left, true, 0.5f, {0, 25}},
        {FillOrigin::Bottom, true, 1, {0, 0}},
        {FillOrigin::Right, true, 0.125f, {200.0f / 3, -50.0f / 3}},
    };
    for (const auto& [origin, clockwise, amount, centre] : cases) {
        ImageMesh mesh;
        AddRadial(mesh, kRect, origin, clockwise, amount);
        EXPECT_NEAR(CoverOf(mesh).area, 20000 * amount, 1) << amount;
        EXPECT_LT(Distance(CoverOf(mesh).centre, centre), 0.1f) << amount;
    }
}

}  // namespace
}  // namespace engine
