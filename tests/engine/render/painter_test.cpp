/*
 * Paints small scenes into an offscreen window and checks the pixels that come out. Most tests
 * spawn cameras and squares in plain colours, then call `PixelAt`, which paints a whole frame,
 * captures the picture and reads one point of it. A change to the scene therefore shows at the
 * next call. Tests of render targets and cubemaps read those textures back instead, and some run
 * in two window widths, since a picture that fills its window takes another path than one between
 * bars.
 */
#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <optional>

#include "engine/platform/window.h"
#include "engine/render/cubemap.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/render_test.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "packer/source.h"

namespace engine {
namespace {

constexpr Vec3 kRedPixel{255, 0, 0};
constexpr Vec3 kGreenPixel{0, 255, 0};
constexpr Vec3 kBluePixel{0, 0, 255};
constexpr Vec2 kMiddle{540, 960};

/// Paints in a window of that width and a height of 192: 200 puts the picture between black bars, and 108 fills the
/// window, where it goes straight in.
template <int kWindowWidth>
class PainterIn : public RenderTest {
protected:
    /// Paints, and gives the colour at a point of the virtual screen.
    Vec3 PixelAt(Vec2 point) {
        look ? painter.Paint(window.Framebuffer(), window.Picture(), *look)
             : painter.Paint(window.Framebuffer(), window.Picture());
        const Screenshot shot = painter.Capture();
        // The picture is 108 by 192 pixels, so a pixel covers 10 units, and (540, 960) is column
        // 54, row 96. Rows count from the top while y counts upwards, hence the 1 minus. The point
        // must lie inside: x below the full width, and y above 0.
        const int column = FloorToInt(point.x / Screen::kWidth * static_cast<float>(shot.width));
        const int row = FloorToInt((1 - point.y / Screen::kHeight) * static_cast<float>(shot.height));
        const std::uint8_t* rgb = &shot.rgb.at((row * shot.width + column) * 3);
        return {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])};
    }

    static std::string Tinted(const char* material, const char* color) {
        return fmt::format("materials: [Materials/{}], color: '{}'", material, color);
    }

    Window window{{.width = kWindowWidth, .height = 192, .offscreen = true}};
    // Declared after the window, so it is built once the window exists and destroyed while it
    // still does.
    Painter painter;
    /// How `PixelAt` draws the world, unless the driver is to choose.
    std::optional<WorldLook> look;
};

/// The world at full size, and drawn smaller, smoothed and not.
constexpr WorldLook kLooks[] = {{true, 1}, {true, 0.5f}, {false, 0.5f}};

using PainterTest = PainterIn<200>;

// Runs a test once for each width in `Windows`. The base depends on the type, which is why these
// tests reach their members through `this->`.
template <class Fixture>
class EitherWindowTest : public Fixture {};
using Windows = testing::Types<PainterIn<200>, PainterIn<108>>;
TYPED_TEST_SUITE(EitherWindowTest, Windows);

TEST_F(PainterTest, EveryShaderCompilesWithAndWithoutItsKeywords) {
    SpawnCamera();
    const Ref<MeshRenderer> square = SpawnSquare("position: [0, 0, 5]");
    // Takes the names from the content itself, so a shader added to that file is tested without a
    // change here.
    const Value shaders = packer::Source{CONTENT_FOLDER "/shaders/shaders.yaml", {}}.ReadYaml();
    for (const Value& entry : shaders.AsMap()) {
        const auto plain = std::make_shared<Material>(Shader::Find(entry.Key()));
        ASSERT_TRUE(plain->GetShader()) << entry.Key();
        const auto full = plain->Copy();
        full->SetMainTexture(std::make_shared<Texture>(TextureLayout{}));
        for (const std::string& keyword : plain->GetShader()->keywords) full->EnableKeyword(keyword);
        // One square with both materials takes at least two calls, so neither variant can be
        // skipped unnoticed.
        square->SetMaterials({plain, full});
        EXPECT_GE(painter.Paint(window.Framebuffer(), window.Picture()).drawCalls, 2);
    }
}

TEST_F(PainterTest, AWideWindowGetsThePictureBetweenBlackBars) {
    SpawnCamera("background: '#0000ff'");
    // Fills the whole window with blue first. The second paint must then blacken the bars, not
    // just leave them untouched.
    painter.Paint(window.Framebuffer(), window.Framebuffer());
    painter.Paint(window.Framebuffer(), window.Picture());
    // The picture is 108 of 200 columns wide, so each bar has (200 - 108) / 2 = 46, and blue
    // covers the columns 46 to 153. `Capture` gives the picture without its bars, so this reads
    // the window directly.
    for (const auto& [column, blue] : {std::pair{45, 0}, {46, 255}, {153, 255}, {154, 0}}) {
        PackedColor pixel;
        glReadPixels(column, 100, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        EXPECT_EQ(pixel.b, blue) << column;
    }
}

TEST_F(PainterTest, AReadBackRightAfterAPaintShowsThatPaintThoughTheDriverStillDrawsIt) {
    SpawnCamera("background: '#0000ff'");
    const Ref<MeshRenderer> square = SpawnSquare("position: [0, 0, 5], scale: [3, 3, 1]", Tinted("Lit", "#c0c0c0"));
    // So many corners keep the driver busy while the picture is read.
    square->SetMesh(Square(20000));
    for (int paint = 0; paint < 40; ++paint) {
        // A square that fills the picture by turns with what the last paint showed, so that a stale picture shows.
        square->GetTransform()->SetLocalScale(paint % 2 ? Vec3{3, 3, 1} : Vec3{3, 3, -1});
        painter.Paint(window.Framebuffer(), window.Picture());
        const Screenshot shot = painter.Capture();
        const std::size_t middle = (shot.height / 2 * shot.width + shot.width / 2) * 3;
        // On even paints the depth scale of -1 turns the back to the camera, which leaves the blue
        // background: blue 255 and red 0. On odd ones the grey square covers it.
        ASSERT_EQ(shot.rgb.at(middle + 2) == 255 && shot.rgb.at(middle) == 0, paint % 2 == 0) << "paint " << paint;
    }
}

TEST_F(PainterTest, AMirroredMeshKeepsItsFrontAndItsLight) {
    SpawnCamera("background: '#0000ff'");
    const Ref<MeshRenderer> square = SpawnSquare("position: [0, 0, 5]", Tinted("Lit", "#c0c0c0"));
    const Vec3 lit = PixelAt(kMiddle);
    // Makes sure that the reference colour is the square's and not the background's.
    ASSERT_NE(lit, kBluePixel);
    // Covers both ways to draw: few corners are posed here, many are kept by the driver.
    for (const std::size_t vertexCount : {4, 5000}) {
        square->SetMesh(Square(vertexCount));
        for (const Vec3 scale : {Vec3{-1, 1, 1}, Vec3{-1, -1, 1}, Vec3{1, 1, 0}}) {
            square->GetTransform()->SetLocalScale(scale);
            EXPECT_TRUE(Near(PixelAt(kMiddle), lit, 2)) << vertexCount << " vertices";
        }
        // Turning the depth alone shows the back, which is not drawn.
        square->GetTransform()->SetLocalScale({1, 1, -1});
        EXPECT_EQ(PixelAt(kMiddle), kBluePixel) << vertexCount << " vertices";
    }
}

TEST_F(PainterTest, TransparentThingsGoByOrderThenDistanceAndBehindSolids) {
    SpawnCamera();
    SpawnSquare("position: [0, 0, 5]", Tinted("Sprite", "#ff0000"));
    const Ref<MeshRenderer> far = SpawnSquare("position: [0, 0, 9]", Tinted("Sprite", "#00ff00"));
    // The red square is nearer, so it is drawn last. A higher sorting order then puts the green
    // one on top in spite of its distance, and the solid one in front of both hides them.
    EXPECT_EQ(PixelAt(kMiddle), kRedPixel);
    far->SetSortingOrder(1);
    EXPECT_EQ(PixelAt(kMiddle), kGreenPixel);
    SpawnSquare("position: [0, 0, 3]", Tinted("Glow", "#0000ff"));
    EXPECT_EQ(PixelAt(kMiddle), kBluePixel);
}

TYPED_TEST(EitherWindowTest, ALaterCameraDrawsOverAnEarlierOneAsItsClearModeSaysAlsoOverAWorldDrawnSmaller) {
    // Spawned first but with the higher depth, so the depth and not the order of spawning must
    // decide.
    const Ref<Camera> later = this->SpawnCamera("depth: 1, layers: UI, background: '#0000ff'");
    this->SpawnCamera("layers: Default");
    this->SpawnSquare("position: [0, 0, 3], scale: 9", this->Tinted("Glow", "#ff0000"));
    this->SpawnSquare("position: [0, 0, 9], layer: UI", this->Tinted("Glow", "#00ff00"));
    // The red square fills the view at distance 3, the green one covers the middle at 9. Clearing
    // the colour leaves blue round the green. Clearing just the depth keeps the red, but lets the
    // farther green cover it. Clearing nothing keeps the red's depth too, which hides the green.
    const struct {
        ClearMode mode;
        Vec3 middle;
        Vec3 corner;
    } cases[] = {{ClearMode::Color, kGreenPixel, kBluePixel},
                 {ClearMode::Depth, kGreenPixel, kRedPixel},
                 {ClearMode::Nothing, kRedPixel, kRedPixel}};
    for (const WorldLook look : kLooks) {
        this->look = look;
        for (const auto& [mode, middle, corner] : cases) {
            SCOPED_TRACE(::testing::Message() << "world at " << look.scale << ", clear mode " << int(mode));
            later->SetClear(mode);
            EXPECT_EQ(this->PixelAt(kMiddle), middle);
            EXPECT_EQ(this->PixelAt({50, 50}), corner);
        }
    }
}

TYPED_TEST(EitherWindowTest, OverlappingShadowsDarkenOnce) {
    this->SpawnYaml("{rotation: [45, 0, 0], components: {Light: {}, Environment: {shadowColor: '#00000080'}}}");
    const Ref<Camera> camera = this->SpawnCamera("", "position: [0, 20, 3], rotation: [90, 0, 0]");
    this->SpawnSquare("rotation: [90, 0, 0], scale: 50");
    for (int i = 0; i < 3; ++i)
        this->SpawnSquare("position: [0, 3, 0]", "materials: [{shader: Unlit/HardShadowPlanar}]");
    // The light falls at 45 degrees towards +z, so what hangs at height 3 has its shadow round z =
    // 3. Alpha 80 in hex is about a half, which takes white to 127.5. A second layer would take it
    // to about 64. The point at z = 5 is past the shadow.
    EXPECT_TRUE(Near(this->PixelAt(camera->WorldToScreenPoint({0, 0, 3}).XY()), kOne * 127.5f, 3));
    EXPECT_EQ(this->PixelAt(camera->WorldToScreenPoint({0, 0, 5}).XY()), kOne * 255);
}

TEST_F(PainterTest, FogComesFromTheEnvironmentEnabledLast) {
    SpawnCamera();
    SpawnSquare("position: [0, 0, 20], scale: 5", Tinted("Baked", "#ff0000"));
    SpawnYaml("components: {Environment: {fogColor: '#00ff00', fogStart: 0, fogEnd: 10}}");
    const Ref<Object> room = SpawnYaml("components: {Environment: {fogColor: '#0000ff', fogStart: 10, fogEnd: 30}}");
    // The second environment rules: at distance 20 its fog from 10 to 30 is halfway, so red and
    // blue mix evenly. Once it is gone the first one is back, whose fog is complete from 10 on.
    EXPECT_TRUE(Near(PixelAt(kMiddle), (kRedPixel + kBluePixel) / 2, 2));
    DestroyNow(room);
    EXPECT_EQ(PixelAt(kMiddle), kGreenPixel);
}

TEST_F(PainterTest, ATargetTextureIsUprightInTheSameFrame) {
    const Ref<Camera> scope = SpawnCamera("targetSize: 64, background: '#0000ff', fieldOfView: 90");
    SpawnSquare("position: [-1, 1, 2]", Tinted("Glow", "#ff0000"));
    // The square fills the upper left of what the scope sees. The overlay shows its texture over
    // 1000 by 1000 units, so red belongs at (250, 750) and background below it. An upside-down
    // texture would swap the two, and one drawn after the overlay would be missing from this first
    // paint.
    const Overlay lens({{{0, 0, 1000, 1000}, kWhite, scope->Target().get()}});
    EXPECT_EQ(PixelAt({250, 750}), kRedPixel);
    EXPECT_EQ(PixelAt({250, 250}), kBluePixel);
}

TEST_F(PainterTest, ACameraThatDrawsIntoATextureStartsOnAClearedDepthWhateverItsClear) {
    // The near camera fills a texture of the same size first, right in front of it.
    SpawnCamera("targetSize: 64, depth: 0, clear: Color, background: '#000000'");
    SpawnSquare("position: [0, 0, 0.5], scale: [4, 4, 1]", Tinted("Glow", "#ff0000"));
    // Of the same size as the first target and drawn after it. If it started on the depth left
    // there, at distance 0.5, its own square at 50 would be hidden.
    const Ref<Camera> far = SpawnCamera("targetSize: 64, depth: 1, clear: Nothing", "position: [100, 0, 0]");
    SpawnSquare("position: [100, 0, 50], scale: [60, 60, 1]", Tinted("Glow", "#00ff00"));
    // Called for the paint alone; the colour comes from the texture.
    PixelAt(kMiddle);
    const std::vector<std::uint8_t> seen = painter.ReadBack(*far->Target());
    // The texel at column 32, row 32 of 64, with 4 bytes each.
    const std::size_t middle = (32 * 64 + 32) * 4;
    EXPECT_EQ(std::vector(seen.begin() + middle, seen.begin() + middle + 3), (std::vector<std::uint8_t>{0, 255, 0}));
}

TEST_F(PainterTest, AProjectorShowsOverAPartWhatItsWholeWindowWouldWhenItsTextureHoldsThatPartAlone) {
    SpawnCamera("clear: Color, background: '#80c0ff', layers: {except: [Caster]}");
    // A texture that holds something only round the middle of its window, drawn by a camera that sees nothing but
    // what casts.
    const Ref<Camera> light = SpawnCamera(
        "targetSize: 64, clear: Color, background: '#00000000', layers: Caster, orthographic: true, "
        "orthographicSize: 2");
    SpawnSquare("layer: Caster, position: [0.2, 0.1, 3], rotation: [0, 0, 30], scale: [0.4, 0.4, 1]",
                Tinted("Glow", "#ff0000"));
    auto shadow = std::make_shared<Material>(Shader::Find("Projector/Shadow"));
    const Ref<Projector> projector =
        SpawnYaml(
            "{position: [0.3, 0.2, 0], components: {Projector: {orthographicSize: 2, farClipPlane: 5, "
            "ignoreLayers: Caster}}}")
            ->GetComponent<Projector>();
    projector->SetMaterial(shadow);
    // Moved onto that layer with what it follows, its patch stays off it, out of the texture it shows.
    for (const Ref<Object>& node : projector->GetObject()->Subtree()) node->SetLayer(Layers::Index("Caster"));
    // Draws the light's view of one part, or of the whole window, into a new texture of that side,
    // and gives the projector the same part. The two must agree, or the shadow would be shifted or
    // stretched.
    const auto picture = [&](std::optional<Rect> part, int side) {
        light->SetTarget(std::make_shared<Texture>(TextureLayout{side, side}));
        light->SetRegion(part);
        shadow->SetTexture("_ShadowTex", light->Target());
        projector->SetPart(part.value_or(Rect{0, 0, 1, 1}));
        // No step runs between the pictures, so the projector has to be updated by hand.
        projector->LateUpdate();
        PixelAt(kMiddle);
        return painter.Capture().rgb;
    };
    const std::vector<std::uint8_t> whole = picture(std::nullopt, 64);
    // The square lies within the texels 16 to 48 of 64 across and down.
    EXPECT_EQ(picture(Rect{0.25f, 0.25f, 0.5f, 0.5f}, 32), whole);
    // The alpha of the first texel: the part's corner is empty, so the caster is not cut off
    // there.
    EXPECT_EQ(painter.ReadBack(*light->Target())[3], 0);
    // An empty part shows no shadow. That this differs proves that the equal pictures above did
    // hold one, and the middle is then the plain background, 80c0ff.
    EXPECT_NE(picture(Rect{}, 16), whole);
    EXPECT_EQ(PixelAt(kMiddle), (Vec3{128, 192, 255}));
}

TYPED_TEST(EitherWindowTest, SmoothingBlendsTheStairsOfSolidEdgesAtAnySizeAndLeavesTheOverlayAlone) {
    this->SpawnCamera("background: '#0000ff'");
    this->SpawnSquare("position: [0, 0, 5], rotation: [0, 0, 20]", this->Tinted("Glow", "#ff0000"));
    // Its edges at 60 and 300 fall on whole pixels of 10 units, so without smoothing its green is
    // 0 or 255 and nothing between.
    const Overlay panel({Overlay::Patch{{60, 60, 240, 240}, {0, 1, 0}}});
    const struct {
        WorldLook look;
        bool blends;
    } cases[] = {{{false, 1}, false}, {{true, 1}, true}, {{true, 0.5f}, true}};
    for (const auto& [look, blends] : cases) {
        this->painter.Paint(this->window.Framebuffer(), this->window.Picture(), look);
        const Screenshot shot = this->painter.Capture();
        int blended = 0, greenish = 0;
        for (std::size_t i = 0; i < shot.rgb.size(); i += 3) {
            const auto [r, g, b] = std::tuple{shot.rgb[i], shot.rgb[i + 1], shot.rgb[i + 2]};
            // A pixel with a middling amount of both red and blue lies on a blended edge. The turn
            // of 20 degrees gives the square long stairs, so smoothing yields more than 50 of
            // them.
            blended += r > 25 && r < 230 && b > 25 && b < 230;
            greenish += g > 0 && g < 255;
        }
        EXPECT_EQ(blended > 50, blends) << blended << " blended pixels, the world at " << look.scale;
        EXPECT_EQ(greenish, 0);
    }
}

TEST_F(PainterTest, TheOverlayIsClippedAndShowsGlyphsAddedLater) {
    Texture glyphs({1, 8, TextureFormat::Alpha});
    const Overlay text({{{0, 0, 1080, 1920}, {0, 1, 0}, &glyphs, Rect{0, 1000, 540, 920}}});
    // The glyphs are still blank, but this paint already uses their texture, so the edit below has
    // to reach the driver a second time.
    EXPECT_EQ(PixelAt({200, 1200}), kZero);
    glyphs.Update(0, 2, 1, 6, std::vector<std::uint8_t>(6, 255));
    EXPECT_EQ(PixelAt({200, 1200}), kGreenPixel);
    // Each of the 8 rows covers 1920 / 8 = 240 units from the top. Height 1850 is in row 0, which
    // stayed blank, while 1200 is in row 3, which was filled. The other two points are outside the
    // clip: 800 is right of 540, and the last is below 1000.
    for (const Vec2 bare : {Vec2{200, 1850}, Vec2{800, 1200}, Vec2{200, 800}}) EXPECT_EQ(PixelAt(bare), kZero);
}

TEST_F(PainterTest, ACubemapFaceHoldsWhatTheCameraSeesInItsDirection) {
    // The narrow view and the turn are there to be ignored: the faces follow the axes of the
    // world.
    const Ref<Camera> probe = SpawnCamera("clear: Color, background: '#000000', fieldOfView: 30",
                                          "position: [2, 1, 3], rotation: [20, 70, 0]");
    const struct {
        Vec3 direction;
        const char* color;
        Vec3 pixel;
    } lamps[] = {{{1, 0.4f, 0}, "#ff0000", kRedPixel},
                 {{0, -1, 0.3f}, "#00ff00", kGreenPixel},
                 {{-0.3f, 0.2f, -1}, "#0000ff", kBluePixel}};
    for (const auto& lamp : lamps) {
        const Ref<MeshRenderer> square = SpawnSquare("scale: 0.4", Tinted("Glow", lamp.color));
        square->GetTransform()->SetPosition(probe->GetTransform()->Position() + lamp.direction.Normalized() * 5);
        // Looking the same way as the probe's line of sight turns the square's front to the probe.
        square->GetTransform()->SetRotation(Quat::LookRotation(lamp.direction));
    }
    Cubemap cubemap(64);
    ASSERT_TRUE(probe->RenderToCubemap(cubemap));

    const auto pixelAt = [&](Vec3 direction) {
        const Cubemap::Point point = Cubemap::Locate(direction);
        const std::vector<std::uint8_t> face = cubemap.ReadFace(point.face);
        // A coordinate of exactly 1 would give 64, one past the last texel.
        const int column = std::min(FloorToInt(point.uv.x * 64), 63), row = std::min(FloorToInt(point.uv.y * 64), 63);
        const std::uint8_t* rgba = &face.at((row * 64 + column) * 4);
        return Vec3{static_cast<float>(rgba[0]), static_cast<float>(rgba[1]), static_cast<float>(rgba[2])};
    };
    for (const auto& lamp : lamps) {
        EXPECT_EQ(pixelAt(lamp.direction), lamp.pixel) << lamp.color;
        // The opposite direction must be black, so a face that is swapped or mirrored through the
        // centre is noticed.
        EXPECT_EQ(pixelAt(-lamp.direction), kZero) << lamp.color;
    }
    // The faces are upright pictures that meet at their edges when laid out as a cross.
    EXPECT_EQ(Cubemap::Locate({1, 0.4f, 0}).face, CubeFace::PositiveX);
    EXPECT_LT(Cubemap::Locate({1, 0.4f, 0}).uv.y, 0.5f) << "above the horizon is in the top half";
    EXPECT_LT(Cubemap::Locate({1, 0, 0.4f}).uv.x, 0.5f) << "its left edge meets the right edge of the +z face";
    EXPECT_LT(Cubemap::Locate({0, -1, 0.3f}).uv.y, 0.5f) << "the top edge of the -y face meets the +z face";
    EXPECT_EQ(Cubemap::Locate({0, -1, 0.3f}).face, CubeFace::NegativeY);
}

}  // namespace
}  // namespace engine
