/*
 * Checks the visual effects of a battle scene: shadow fitting and projection, a pulsing lamp, a
 * flashing image, objects that remove themselves and a scan. The shadow fit is a plain calculation
 * and needs no game, so it runs without a fixture. The others spawn objects from YAML, step the
 * game by hand and read the outcome from materials, cameras or the scene. Since effects advance
 * with the steps, the number of steps or seconds before a check is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "gameplay/battle/scene_effects.h"
#include "gameplay/battle/screen_effects.h"
#include "gameplay/battle/shadow_projector.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "support/staged_test.h"

using namespace engine;
using Assets::Script::Utils::ShadowUtils;
using support::Near;

namespace {

TEST(ShadowFit, TakesTheCornersFromTheOriginAndPullsTheCameraBackToTheNearest) {
    const Quat down = Quat::Euler(90, 0, 0);
    const struct {
        const char* name;
        Bounds box;
        Quat turn;
        // Size is half the window's height and aspect its width over its height. In the far case
        // the corners reach 10 + 1 = 11 sideways and 1 upwards, hence an aspect of 11 with a size
        // of 1.
        float aspect, size, farPlane;
        Vec3 position;
    } fits[] = {
        // No caster: the margin alone, round the origin; looking along +z the nearest corner lies 1 behind.
        {"margin alone", Bounds::Around(kZero, kOne), {}, 1, 1, 2, {0, 0, -1}},
        // Far from the origin, the window reaches back to it: the corners are turned as directions.
        {"far away", Bounds::Around({10, 0, 0}, kOne), {}, 11, 1, 2, {10, 0, -1}},
        // Looking down, depth is -y: the all-maximum corner is the nearest, but it is taken as the deepest, and the
        // nearest is left to the others.
        {"looking down", Bounds::Around({0, 5, 0}, kOne), down, 1, 1, 2, {0, 11, 0}},
    };
    // The position is the box's centre moved along the view by the nearest depth. Looking down on
    // a box from y = 4 to 6, the depths run from -6 to -4, so the camera stands 6 above the centre
    // at 5, at y = 11, and sees 2 deep.
    for (const auto& fit : fits) {
        SCOPED_TRACE(fit.name);
        const ShadowUtils::Fit got = ShadowUtils::LightCameraFit(fit.box, fit.turn);
        EXPECT_NEAR(got.aspect, fit.aspect, 1e-4f);
        EXPECT_NEAR(got.size, fit.size, 1e-4f);
        EXPECT_EQ(got.nearPlane, 0);
        EXPECT_NEAR(got.farPlane, fit.farPlane, 1e-4f);
        EXPECT_TRUE(Near(got.position, fit.position));
    }
}

class SceneEffects : public support::GameTest {};

TEST_F(SceneEffects, AProjectilesShadowKeepsToThePartOfItsPictureWhereTheProjectileIs) {
    // Looking down from above the origin: the window's right is +x, its top +z.
    const Ref<Object> shot = SpawnYaml("{layer: Arrow, components: {MeshRenderer: {materials: [Materials/Glow]}}}");
    // A triangle 0.2 wide, so its share of a window 10 wide is about 0.02, well under the bounds
    // of 0.1 below.
    auto speck = std::make_shared<Mesh>();
    const Vec3 corners[] = {{-0.1f, 0, -0.1f}, {0.1f, 0, -0.1f}, {0.1f, 0, 0.1f}};
    speck->SetPositions(corners);
    speck->SetTriangles({0, 1, 2});
    shot->GetComponent<MeshRenderer>()->SetMesh(speck);
    const Ref<Object> shadow =
        SpawnYaml("{position: [0, 3, 0], rotation: [90, 0, 0], components: {Projector: {}, ShadowProjector: {}}}");
    const auto projector = shadow->GetComponent<ShadowProjector>();
    projector->SetTarget(shot->GetTransform());
    Step();
    // The spawned YAML names no camera, so the step before this must have added it.
    const auto light = shadow->GetComponent<Camera>();
    ASSERT_TRUE(light);
    // A size of 5 makes the window 10 units high, which the fractions below rely on.
    light->SetOrthographicSize(5);
    const struct {
        Vec3 place;
        Vec2 seen;
    } places[] = {{{2, 0, 0}, {0.7f, 0.5f}}, {{0, 0, 2}, {0.5f, 0.3f}}, {{-4, 0, -4}, {0.1f, 0.9f}}};
    for (const auto& [place, seen] : places) {
        shot->GetTransform()->SetPosition(place);
        const Rect part = projector->CastersPart();
        EXPECT_TRUE(part.Contains(seen)) << part.x << ", " << part.y;
        EXPECT_LT(part.width, 0.1f);
        EXPECT_LT(part.height, 0.1f);
    }
    // At 20 the projectile is far outside the window, which ends at 5, and an empty part is the
    // answer.
    shot->GetTransform()->SetPosition({20, 0, 0});
    EXPECT_EQ(projector->CastersPart().width, 0);

    // Following it, the light camera draws a square of the window round it into a texture of that square's size, and
    // the patch covers the same square.
    shot->GetTransform()->SetPosition({2, 0, 0});
    projector->trackMoving();
    // Moved again after tracking has begun, so the region must follow from the step and not from
    // the place where the projectile was when the call was made.
    shot->GetTransform()->SetPosition({2, 0, 0.5f});
    Step();
    const Rect part = projector->CastersPart();
    ASSERT_TRUE(light->Region());
    const Rect drawn = *light->Region();
    EXPECT_EQ(shadow->GetComponent<Projector>()->Part(), drawn);
    EXPECT_LE(drawn.x, part.x);
    EXPECT_GE(drawn.Max().x, part.Max().x);
    EXPECT_LE(drawn.y, part.y);
    EXPECT_GE(drawn.Max().y, part.Max().y);
    // The whole window would take 512 pixels, so the region's share of it, rounded, is the
    // texture's width. The limit of 32 holds it to a sixteenth of the window.
    EXPECT_EQ(light->Target()->Width(), static_cast<int>(drawn.width * 512 + 0.5f));
    EXPECT_LE(light->Target()->Width(), 32);
}

TEST_F(SceneEffects, ALampRisesForHalfOfEachSecondAndFallsForTheOtherWithinItsRange) {
    const Ref<Object> lamp =
        SpawnYaml("{components: {MeshRenderer: {materials: [Materials/Lit]}, TransformLightProbPower: {}}}");
    const auto material = lamp->GetComponent<MeshRenderer>()->SharedMaterial();
    // The extremes start on the wrong sides of the range, so that the first reading replaces both.
    float lowest = 1, highest = 0, atHalf = 0;
    // Two full seconds of 60 steps each. The power climbs by 0.3 a second, so it stands near 0.55
    // at step 30, where it turns round.
    for (int step = 1; step <= 120; ++step) {
        Step();
        const float power = material->GetFloat("_LightProbeInt");
        lowest = std::min(lowest, power);
        highest = std::max(highest, power);
        if (step == 30) atHalf = power;
    }
    EXPECT_GE(lowest, 0.4f);
    EXPECT_LE(highest, 0.7f);
    EXPECT_NEAR(atHalf, 0.4f + 0.3f * 0.5f, 0.02f);
    EXPECT_LT(material->GetFloat("_LightProbeInt"), atHalf);
}

TEST_F(SceneEffects, AFlashThatOutlastsItsIntervalGetsALongerOneOnItsOwnCopy) {
    // Must exist before the spawn, because the complaint is logged while the badge is being set
    // up.
    const support::LogCapture log;
    const Ref<Object> badge = SpawnYaml(
        "{rect: {size: [100, 100]}, components: {Image: {}, ImageFlashEffect: {Material: Materials/Flash, "
        "Duration: 4, Interval: 3}}}");
    EXPECT_TRUE(log.Contains("Duration need less Interval"));
    const auto shown = badge->GetComponent<Image>()->GetMaterial();
    ASSERT_TRUE(shown);
    // A copy of its own keeps the changed interval away from whatever else uses the loaded
    // material.
    EXPECT_NE(shown, Resources::Load<Material>("Materials/Flash"));
    EXPECT_EQ(shown->GetFloat("_LightInterval"), 4.5f);
}

TEST_F(SceneEffects, ThingsThatGoTakeTheirTimeOrLeaveTheirWreck) {
    const Ref<Object> spark = SpawnYaml("{components: {Tolvik_FX_Delete: {DeleteTime: 1}}}");
    const Ref<Object> plain = SpawnYaml("{components: {VXXQT_Destroyer: {}}}");
    const Ref<Object> vase = SpawnYaml(
        "{name: Vase, position: [3, 0, 0], components: {VXXQT_Destroyer: {DestroyedPrefab: res:UnPack/ShadowPlane}}}");
    Step();
    plain->GetComponent<VXXQT_Destroyer>()->ToDestroy();
    vase->GetComponent<VXXQT_Destroyer>()->ToDestroy();
    // A second call before the object has gone must not leave a second wreck; the sprite count
    // below would show it.
    vase->GetComponent<VXXQT_Destroyer>()->ToDestroy();
    StepSeconds(0.5f);
    EXPECT_FALSE(plain);
    EXPECT_FALSE(vase);
    EXPECT_EQ(FindComponents<SpriteRenderer>().size(), 1u);
    // About half a second has passed, less than the DeleteTime of 1. The next 0.6 s take it past
    // that.
    EXPECT_TRUE(spark);
    StepSeconds(0.6f);
    EXPECT_FALSE(spark);
}

TEST_F(SceneEffects, AScanSweepsOutForItsTimeAndStartsAgainAtRest) {
    const Ref<Object> eye =
        SpawnYaml("{components: {Camera: {}, ScanEffectController: {velocity: 10, scanDuring: 1}}}");
    const auto scan = eye->GetComponent<ScanEffectController>();
    Step();
    EXPECT_FALSE(ScanEffectController::IsScanning());
    ScanEffectController::BeginScan();
    StepSeconds(0.5f);
    // Half a second at a velocity of 10. After 1.1 s in all, the scan has outrun its one second
    // and the distance is back at 0.
    EXPECT_NEAR(scan->Distance(), 5, 0.3f);
    StepSeconds(0.6f);
    EXPECT_FALSE(ScanEffectController::IsScanning());
    EXPECT_EQ(scan->Distance(), 0);
}

}  // namespace
