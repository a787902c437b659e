// The stadium profiler's texture slots, on a ground written in the test.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "tools/effect_tests.h"

namespace {

class Profiler : public support::GameTest {};

TEST_F(Profiler, ASlotNamedTwiceIsListedOnceWithAWarningAndItsTextureComesBack) {
    const support::LogCapture log;
    // _MainTex stands first and last with _RTex between them, so the repeated name is met after
    // both slots have been listed.
    const engine::Ref<engine::Object> stadium = SpawnYaml(R"(
children:
  Ground: {components: {MeshRenderer: {materials: [{shader: Lit, properties: {_MainTex: Particles/Dot}}]}}}
components: {StatuimProfilerTest: {groundRender: Ground, texs: [_MainTex, _RTex, _MainTex]}}
)");
    Step(2);
    EXPECT_TRUE(log.Contains("_MainTex is named twice"));
    // The repeated name is worth a warning only; as an error it would fail here.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_TRUE(Shows("☑ _RTex")) << "the profiler went on past the second _MainTex";

    const auto profiler = stadium->GetComponent<StatuimProfilerTest>();
    // The shared material is the one the profiler changes, so its effect can be read here
    // directly.
    const auto material =
        stadium->GetTransform()->Find("Ground")->GetObject()->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    // Kept before the slot is switched off. The last comparison then shows that the very same
    // texture returns, not merely some texture.
    const auto dot = material->GetTexture("_MainTex");
    ASSERT_TRUE(dot);
    profiler->onTextureTest("_MainTex", false);
    EXPECT_FALSE(material->GetTexture("_MainTex"));
    profiler->onTextureTest("_MainTex", true);
    EXPECT_EQ(material->GetTexture("_MainTex"), dot);
}

}  // namespace
