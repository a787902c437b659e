/*
 * Checks that loading a scene texture by name puts it on a material, and that a name which cannot
 * be loaded leaves the earlier texture there and reports the path it looked for.
 */
#include <gmock/gmock.h>

#include "combat/battle/scene_textures.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using Field = support::GameTest;

TEST_F(Field, AMaterialKeepsItsTextureUntilANewOneHasLoaded) {
    const auto renderer =
        SpawnYaml("components: {MeshRenderer: {materials: [Materials/Lit]}}")->GetComponent<engine::MeshRenderer>();
    const auto material = renderer->OwnMaterial();
    const auto name = [&] { return material->MainTexture() ? material->MainTexture()->name : ""; };

    renderer->StartRoutine(LoadSceneTexture("EmberGlove", material));
    StepSeconds(0.5f);
    ASSERT_THAT(name(), testing::HasSubstr("EmberGlove"));

    // A good load has to come first: with no texture in place there would be nothing for the
    // failed one to leave alone.
    const support::LogCapture log;
    renderer->StartRoutine(LoadSceneTexture("Nothing", material));
    StepSeconds(0.5f);
    EXPECT_THAT(name(), testing::HasSubstr("EmberGlove"));
    EXPECT_TRUE(log.Contains("ScenesTextures/Nothing"));
}

}  // namespace
