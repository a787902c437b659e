/*
 * Hands the developer components to the engine as template arguments, in three calls that run one
 * after another. A type joins the set only by being named in one of these lists, with its header
 * included above.
 */
#include "tools/components.h"

#include "engine/scene/object.h"
#include "tools/debug_overlays.h"
#include "tools/editor_battle_level_proxy.h"
#include "tools/effect_tests.h"
#include "tools/md5_test.h"
#include "tools/movement_tests.h"
#include "tools/pointer_probe.h"
#include "tools/read_assetbundles.h"
#include "tools/words_test.h"

// Every call passes all three lists again; nothing here remembers an earlier call.
void RegisterToolComponents() {
    engine::RegisterComponents<kestrix::ShowLog, nudra::FPSCtrl, ShowABTestCtrl, Md5Test, QV::Test::ReadAssetbundles,
                               kestrix::EditorBattleLevelProxy>();
    engine::RegisterComponents<EnemyTest, FollowingTest, ForceTest, QuaternionTest, AnimationTest, testGirl, JumpTest,
                               Test, EaseAimTest, MouseLock, UnzipTest, QV::Test::PluginDestoryObject,
                               QV::Test::DestoryTestManager, PlayerMeshLoader, TestDrawGizmos>();
    engine::RegisterComponents<CheckPracticeSystemTool, StatuimProfilerTest, FullTurbo, RenderToCubeMap,
                               Find_Missing_Shader, PropaneTank_Explode, Crate_Explode, PluginTest, ShootFruit,
                               PointerProbe, WordsTest>();
}
