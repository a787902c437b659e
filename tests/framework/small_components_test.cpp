/*
 * Tests several small components, each in a scene spawned from YAML and stepped by frames, plus
 * the device id, which is kept in the test's data folder.
 */
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "framework/device_info.h"
#include "framework/scene_tools/frame_anim.h"
#include "framework/scene_tools/panel_tweens.h"
#include "framework/util/message_digest_algorithm.h"
#include "support/game/game_test.h"

namespace {

using engine::Image;
using SmallComponents = support::GameTest;

TEST_F(SmallComponents, ASpriteRunShowsEachFrameAndHidesAtTheLast) {
    const auto object = SpawnYaml(R"(
        rect: {}
        active: false
        components:
          Image: {}
          FrameAnim: {image: ., delayTime: 0.05, animationSprites: [Icons/Ammo, Icons/Play, Icons/ArrowLeft]})");
    object->GetComponent<FrameAnim>()->PlayAnimation();
    // The object starts inactive, so PlayAnimation must switch it on and show the first frame
    // without a Step. Three steps cover one delay of 0.05 seconds; on reaching the third and last
    // sprite the object hides.
    for (const char* frame : {"Ammo", "Play"}) {
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(object->GetComponent<Image>()->GetSprite()->name, frame);
        Step(3);
    }
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SmallComponents, AScaleTweenEndsAtItsTargetInEitherDirection) {
    const auto object = SpawnYaml("components: {TweenScale: {from: 0, to: 2, during: 0.5, playOnAwake: true}}");
    EXPECT_EQ(object->GetTransform()->LocalScale(), engine::kZero);
    // Longer than the tween's 0.5 seconds. The comparison is exact, so the last step must land on
    // the target and not just near it.
    StepSeconds(0.6f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), engine::kOne * 2);
    object->GetComponent<nudra::TweenScale>()->PlayReverse();
    StepSeconds(0.6f);
    EXPECT_EQ(object->GetTransform()->LocalScale(), engine::kZero);
}

TEST_F(SmallComponents, APolygonImageTakesTouchesOnlyInsideItsOutline) {
    SpawnYaml(R"(
        rect: {}
        components: {Canvas: {}}
        children:
          Wedge:
            rect: {size: [400, 400]}
            components: {CustomerImage: {polyCollider: [[-200, -200], [200, -200], [200, 200]]}})");
    Step();
    // The outline is the half of the square below its rising diagonal. With the wedge centred on
    // (540, 960), the points lie at (100, -100), inside, and (-100, 100), outside though still
    // within the 400 by 400 rectangle.
    EXPECT_EQ(engine::Interface::Raycast({640, 860}).size(), 1u);
    EXPECT_TRUE(engine::Interface::Raycast({440, 1060}).empty());
}

TEST_F(SmallComponents, AnImagesOwnColourLeavesTheSharedMaterialAlone) {
    const auto object = SpawnYaml(R"({rect: {}, components: {Image: {}, ChangeUIColor: {color: "#ff0000"}}})");
    Step();
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(object->GetComponent<Image>()->GetMaterial()->GetColor(engine::Material::kMainColor), red);
    // The shared material is loaded separately: if the component had coloured it directly, other
    // images using it would turn red too.
    const auto shared = engine::Resources::Load<engine::Material>("Materials/Sprite");
    EXPECT_NE(shared->GetColor(engine::Material::kMainColor), red);
}

TEST_F(SmallComponents, TheDeviceIdIsTheDigestOfItsFileAndComesBack) {
    // The id must come first, since the checks below read the file behind it. The last one shows
    // that a second request returns the stored id instead of making a new one.
    const std::string id = UniqueGUID().getUniqueIdetify();
    EXPECT_EQ(dataFolder.Read("id.bin").size(), 36u);
    EXPECT_EQ(id, MessageDigest_Algorithm::getMd5Hash(dataFolder.Read("id.bin")));
    EXPECT_EQ(DeviceInfo::GUID(), id);
}

}  // namespace
