/*
 * Checks how a battlefield answers to wind, to missing settings and to its entry animation. Fields
 * are spawned from YAML with the plug-in under test. Wind is then passed in through FieldManager
 * or straight to the plug-in, and the results are read from the sky material, the flag's mesh or
 * the rig's transform.
 */
#include <gmock/gmock.h>

#include "data/records/table_rows.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/field_manager.h"
#include "gameplay/battle/field_plugins.h"
#include "gameplay/battle/static_object_manager.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using Field = support::GameTest;

TEST_F(Field, TheWindTurnsTheSkyUpToALimit) {
    // FieldManager is handed no object here; the spawned field is made known through the static
    // goField.
    StaticObjectManager::goField = SpawnYaml("components: {HarbourPlugin: {}, Environment: {sky: Materials/Sky}}");
    FieldManager field;

    // A wind of 0.5 takes 0.075 off the resting 0.1. At that rate -3 would give 0.55, so 0.2 is
    // the limit at work.
    const std::pair<float, float> cases[] = {{0, 0.1f}, {0.5f, 0.025f}, {-3, 0.2f}};
    for (const auto& [wind, speed] : cases) {
        field.windTakeEffect({wind, 0, 0});
        EXPECT_FLOAT_EQ(engine::Environment::Current()->Sky()->GetFloat("_AngleSpeed"), speed) << wind;
    }
}

TEST_F(Field, AStadiumsFlagFliesDownwindAndStaysOnItsPole) {
    const auto stadium = SpawnYaml(R"(
components: {StadiumPlugin: {Horizontal_Flag: [Flag]}}
children:
  Flag: {components: {MeshRenderer: {materials: [Materials/Lit]}, Cloth: {size: [3, 2], columns: 8}}}
)");
    // Held as a reference, so the checks read the vertices as the cloth has moved them.
    const auto& flag = stadium->GetComponentInChildren<engine::MeshRenderer>()->GetMesh()->Vertices();

    for (const float wind : {2.0f, -2.0f}) {
        stadium->GetComponent<StadiumPlugin>()->windTakeEffect({wind, 0, 0});
        StepSeconds(8);
        EXPECT_EQ(flag[0].position, engine::Vec3());
        // The product is positive downwind for either sign: at a wind of -2, x must lie below -1.
        EXPECT_GT(flag[7].position.x * wind, 2) << wind;
        EXPECT_LT(flag[7].position.Length(), 3.5f);
    }
    EXPECT_FLOAT_EQ(StadiumPlugin::Linear(0), 1.5f);
    EXPECT_NEAR(StadiumPlugin::Linear(-1), -5.526f, 0.001f);
}

TEST_F(Field, APlugInWithoutValuesComplainsAndStillAnswers) {
    const auto plugIn = SpawnYaml("components: {StadiumPluginEx: {}}")->GetComponent<IBaseField>();
    // Set up after the spawn, so the two errors counted are those of the two calls below, one for
    // each missing value.
    const support::LogCapture log;
    EXPECT_LT(plugIn->sunDirection().y, 0);
    EXPECT_GT(plugIn->shadowColor().a, 0);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(Field, TheEntryEndsOnceWhetherItIsPlayedOrSkipped) {
    const auto rig = SpawnYaml("{tag: amsound, components: {ClipPlayer: {}}}");
    ProFieldShapeDataCfg shape;
    shape.AttendAnim = "WalkIn#WalkIn";

    for (const bool skip : {false, true}) {
        int ends = 0;
        const auto count = [&](Shoot_Res_Status) { ++ends; };
        const auto field = std::make_shared<FieldManager>();
        field->Load({}, shape, GameType::ActualCombat);
        field->PlayAttend(count);
        Step(5);
        EXPECT_FALSE(field->AttendAnimOk());

        if (skip) field->JumpAttend(count);
        StepSeconds(10);
        // A skip after the end must not report the end a second time, whether the entry ran out or
        // was skipped before.
        field->JumpAttend(count);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(rig->GetTransform()->LocalPosition().y, 5, 0.01f);
    }
}

}  // namespace
