// The rebuild of what targets loaded from bundles lack, on bundles written in the test.

#include "tools/missing_rebuild.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "data/loading/asset_bundle.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "packer/yaml.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "support/process.h"

namespace {

using engine::Object;
using engine::Ref;
using QV::Missing::Target_Missing;

// Gives a template in the engine's saved form, as the bundles of these tests hold it.
std::string Packed(const std::string& yaml) {
    return engine::SaveValue(packer::ParseYaml(yaml, "test"));
}

// Fixture for Target_Missing, whose pool of bundles and clip holders is shared by all callers and
// outlives a single call.
class MissingRebuild : public support::GameTest {
protected:
    // Empties the shared pool after each test, so that the counts of the next start from zero. A
    // derived destructor runs before that of its base, so the pooled objects are dropped while the
    // game fixture still exists.
    ~MissingRebuild() override { Target_Missing::Clean(); }

    // Takes the bundle's name as it stands on disk: callers give the group's name in lower case,
    // as "cmsplate" for CmsPlate.
    void WriteBundle(const std::string& name, const std::vector<QV::Loader::AssetBundle::Entry>& entries) {
        dataFolder.Write("Target/" + name + ".ab", QV::Loader::AssetBundle::Pack(entries));
    }
    // Each row is one JSON object on a line of its own, ended by a line break.
    void WriteClipRows(const std::string& lines) {
        dataFolder.Write("ReadWritePath/Config/TargetAnimMissing.cfg", lines);
    }
};

TEST_F(MissingRebuild, FindsTheFixesOfFieldsEffectsAndTargetsByName) {
    using namespace QV::Missing;
    EXPECT_EQ(Field_Missing::getMissing("London")->front().GoInHierarchy, "London/London/Object043");
    EXPECT_EQ(Field_Missing::getMissing("forest")->size(), 2U);
    EXPECT_FALSE(Field_Missing::getMissing("castle"));
    EXPECT_EQ(Env_Missing_Rebuild::getHandler("Environment_Effect_RainDrop")->front().ShaderName,
              "Mobile/Particles/Multiply");
    EXPECT_FALSE(Env_Missing_Rebuild::getHandler(""));

    // An asset's fixes can be filed under the name of another asset of its group: PlateSmall_Red
    // uses the row of PlateBig_Blue, while Bottle01 has its own. For the distance signs, the asset
    // "30" leads to the common key "Distance".
    struct Case {
        const char *asset, *group, *key;
    };
    for (const auto& [asset, group, key] : std::vector<Case>{{"30", "CmsDistancesign", "Distance"},
                                                             {"PlateSmall_Red", "CmsPlate", "PlateBig_Blue"},
                                                             {"Matryoshka_4", "CmsMatryoshka", "Matryoshka_1"},
                                                             {"Bottle01", "CmsBottle", "Bottle01"}}) {
        EXPECT_EQ(Target_Missing::getHandler(asset, group), key) << group;
    }
    // The count is exact, so adding or removing a target name means changing it here too.
    EXPECT_EQ(QV::Missing::TargetNames().size(), 123U);
}

TEST_F(MissingRebuild, AttachesEachTargetsClipsFromItsGroupsBundleOnceAndPlaysThem) {
    // Spin holds a clip, while Empty has a player with none, the case of a holder that gives
    // nothing to attach.
    WriteBundle("cmsplate", {{"Spin.template", Packed("components: {ClipPlayer: {clip: Tools/CrateExplodeAnim}}")},
                             {"Empty.template", Packed("components: {ClipPlayer: {}}")}});
    // Position by position the row asks for Spin on a player added to Plate, Spin on the target's
    // own player, nothing ("#") on Plate, and Empty on Plate.
    WriteClipRows(
        R"({"asset_fname": "CmsPlate@PlateSmall_Red", "gohierarchy_missing_anim": ["@add#Plate", "@root", "Plate", "Plate"],)"
        R"( "asset_makeup": ["Spin", "Spin", "#", "Empty"], "anim_clip_path": []})"
        "\n");
    // Makes a new target at each call, with a Plate child and no clip player anywhere.
    const auto target = [&] { return SpawnYaml("children: {Plate: {}}"); };

    const Ref<Object> first = target();
    Target_Missing::MakeUpAnimation("CmsPlate@PlateSmall_Red", first);
    const auto added = first->GetTransform()->Find("Plate")->GetObject()->GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(added) << "\"@add#\" adds a player to the child";
    EXPECT_TRUE(added->IsPlaying("Spin"));
    const auto own = first->GetComponent<engine::ClipPlayer>();
    EXPECT_FALSE(own) << "\"@root\" uses the target's own player, which it does not have";
    EXPECT_EQ(Target_Missing::PooledBundles(), 1U);
    // The four positions name Spin twice, "#" once and Empty once. Spin's holder is reused and "#"
    // makes none, which leaves two.
    EXPECT_EQ(Target_Missing::PooledObjects(), 2U) << "the clip holders, made once, and nothing for \"#\"";

    const Ref<Object> second = target();
    // This target gets a player of its own first, so the "@root" position, passed over on the
    // first target, now has somewhere to attach Spin.
    second->AddComponent<engine::ClipPlayer>();
    Target_Missing::MakeUpAnimation("CmsPlate@PlateSmall_Red", second);
    EXPECT_TRUE(second->GetComponent<engine::ClipPlayer>()->IsPlaying("Spin"));
    // Still two: the second target draws on the holders made for the first.
    EXPECT_EQ(Target_Missing::PooledObjects(), 2U);

    // The table has no row for PlateBig_Blue, and "no name" has no "@" to split at. Neither call
    // has an expectation of its own; they must simply return.
    Target_Missing::MakeUpAnimation("CmsPlate@PlateBig_Blue", second);
    Target_Missing::MakeUpAnimation("no name", second);
    Target_Missing::Clean();
    EXPECT_EQ(Target_Missing::PooledObjects(), 0U);
}

TEST_F(MissingRebuild, PassesOverAMissingBundleWithAWarning) {
    // Two clips are asked of the same absent bundle, so the second request also has to cope with
    // the failed load. The bundle's name in the warning is the group's in lower case.
    WriteClipRows(R"({"asset_fname": "CmsBalloon@BalloonTarget", "gohierarchy_missing_anim": ["@root", "@root"],)"
                  R"( "asset_makeup": ["Float", "Sway"], "anim_clip_path": []})"
                  "\n");
    const support::LogCapture log;
    // The target has a player on its root, so a clip count of zero comes from the missing bundle
    // and not from a missing player.
    const Ref<Object> target = SpawnYaml("components: {ClipPlayer: {}}");
    Target_Missing::MakeUpAnimation("CmsBalloon@BalloonTarget", target);
    EXPECT_TRUE(log.Contains("cmsballoon.ab is missing"));
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(target->GetComponent<engine::ClipPlayer>()->ClipCount(), 0);
}

TEST_F(MissingRebuild, AStoredTargetRowCarriesItsNameAloneSoNoMeshOrShaderIsMadeUp) {
    // The bundle and the mesh that the row names do exist, so an empty pool at the end cannot be
    // explained by a failed load.
    WriteBundle("cmsplate", {{"Rim.template", Packed("components: {ClipPlayer: {}}")}});
    // The row is filed under PlateBig_Blue because that is the key getHandler gives for
    // PlateSmall_Red, the asset asked for below.
    dataFolder.Write("ReadWritePath/Config/TargetMissing.cfg",
                     R"({"name": "PlateBig_Blue", "mesh": [{"mesh_asset_file": "cmsplate", "mesh_asset_name": "Rim"}],)"
                     R"( "shader": [{"go_Hierarchy": "Plate", "shader_name": "Glow", "mode": 0}]})"
                     "\n");
    // Plate starts with the shader Lit. Had the row's shader list been applied, it would no longer
    // have it at the end.
    const Ref<Object> target =
        SpawnYaml("children: {Plate: {components: {MeshRenderer: {materials: [{shader: Lit}]}}}}");

    Target_Missing::MakeUpMesh("CmsPlate@PlateSmall_Red");
    Target_Missing::MakeUpShader("CmsPlate@PlateSmall_Red", target);
    EXPECT_EQ(Target_Missing::PooledBundles(), 0U) << "the row's mesh list is not read";
    EXPECT_EQ(Target_Missing::PooledObjects(), 0U);
    const auto plate = target->GetTransform()->Find("Plate")->GetObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(plate->SharedMaterial()->GetShader(), engine::Shader::Find("Lit")) << "nor is its shader list";
}

// Runs the command line tool on a folder with three planted faults, then on the same folder
// mended. The exit code is 2 while something is missing or damaged and 0 when nothing is.
TEST(MissingAssets, ThePlantedMissingClipAndBundleAreFoundAndNothingElse) {
    const support::TempFolder folder;
    folder.Write("Target/cmsdefault@targetdefault.ab",
                 QV::Loader::AssetBundle::Pack({{"TargetDefault.template", Packed("{}")}}));
    folder.Write("Target/cmsplate@platesmall_red.ab",
                 QV::Loader::AssetBundle::Pack({{"PlateSmall_Red.template", Packed("{}")}}));
    folder.Write("Target/cmsplate.ab", QV::Loader::AssetBundle::Pack({{"Spin.template", Packed("{}")}}));
    // Five bytes are too few for a whole bundle, so the tool has to report this file as damaged
    // and go on to the others.
    folder.Write("Target/cmsbarrel@barrel.ab", "MVAB\x05");
    // The first row finds Spin but not Wobble in cmsplate.ab, and its "#" asks for no clip. The
    // second needs cmsdefault.ab, which does not exist, although the target's own bundle does.
    folder.Write("ReadWritePath/Config/TargetAnimMissing.cfg",
                 R"({"asset_fname": "CmsPlate@PlateSmall_Red", "gohierarchy_missing_anim": ["a", "b", "c"],)"
                 R"( "asset_makeup": ["Spin", "Wobble", "#"], "anim_clip_path": []})"
                 "\n"
                 R"({"asset_fname": "CmsDefault@TargetDefault", "gohierarchy_missing_anim": ["a"],)"
                 R"( "asset_makeup": ["Sway"], "anim_clip_path": []})"
                 "\n");

    const auto result = support::Run({support::Built("marrowvane-tools"), "missing", folder.Path()});
    EXPECT_EQ(result.exitCode, 2) << result.errors;
    EXPECT_THAT(result.output, testing::HasSubstr("CmsPlate@PlateSmall_Red: the clip Wobble in Target/cmsplate.ab"));
    EXPECT_THAT(result.output, testing::HasSubstr("CmsDefault@TargetDefault: the bundle Target/cmsdefault.ab"));
    EXPECT_THAT(result.output,
                testing::HasSubstr("CmsBarrel@Barrel: its bundle Target/cmsbarrel@barrel.ab is damaged"));
    // Spin is present, so its name must not turn up in the report at all.
    EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("Spin")));

    folder.Write("Target/cmsplate.ab",
                 QV::Loader::AssetBundle::Pack({{"Spin.template", Packed("{}")}, {"Wobble.template", Packed("{}")}}));
    folder.Write("Target/cmsdefault.ab", QV::Loader::AssetBundle::Pack({{"Sway.template", Packed("{}")}}));
    // The damaged bundle is removed and not replaced: no row asks for it, so its absence is not
    // reported.
    std::filesystem::remove(folder / "Target/cmsbarrel@barrel.ab");
    const auto mended = support::Run({support::Built("marrowvane-tools"), "missing", folder.Path()});
    EXPECT_EQ(mended.exitCode, 0) << mended.output << mended.errors;
    EXPECT_THAT(mended.output, testing::HasSubstr("Nothing is missing"));
}

}  // namespace
