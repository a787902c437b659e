// Each developer scene opens, runs for some seconds with no logged error, and leaves a picture of what it tests in
// build/tools-NAME.png.

#include <gmock/gmock.h>

#include <filesystem>

#include "data/install/install_manifest.h"
#include "data/loading/asset_bundle.h"
#include "data/records/engine_cfg.h"
#include "engine/core/value.h"
#include "packer/yaml.h"
#include "support/game/driver.h"
#include "support/game/game_test.h"
#include "support/temp_folder.h"
#include "tools/md5_test.h"

namespace {

using support::Json;

// One developer scene: its name is used for the scene's path, the picture's file, the expected
// state and the test's own name.
struct Scene {
    const char* name;
    /// Commands between the first seconds and the picture.
    std::vector<const char*> then;
};

class DevScene : public testing::TestWithParam<Scene> {};

// The error count is taken from the reply to the last command, the picture, so it covers the first
// 120 steps and every command after them.
TEST_P(DevScene, RunsWithoutAnErrorAndLeavesAPicture) {
    const Scene& scene = GetParam();
    support::Driver game({.testScene = std::string("Tests/Tools/") + scene.name, .render = true});
    game.Step(120);
    for (const char* command : scene.then) game.Do(command);
    const Json state = game.Do("shot " + support::Built(std::string("tools-") + scene.name + ".png"));
    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["scene"], scene.name);
}

// The last argument names each test after its scene. GoogleTest needs these names unique and made
// of letters, digits and underscores only, so a scene name has to keep to that as well.
INSTANTIATE_TEST_SUITE_P(
    Tools, DevScene,
    testing::Values(Scene{"Explosions", {"tap ExplodeCrate", "step 8", "tap ExplodeDrum", "step 12"}},
                    Scene{"Walker", {"step 240"}}, Scene{"Forces", {"step 60", "tap Force", "step 50"}},
                    Scene{"Rotations", {"tap Rotate by q1", "step 5", "tap Quaternion Dot", "step 2"}},
                    Scene{"Animations", {"tap Play Animation", "step 30", "tap Play All", "step 40"}},
                    Scene{"Pages", {"tap Page4", "step 60"}}, Scene{"Destroyed", {"step 240"}},
                    Scene{"Effects", {"tap Sweep", "step 120"}}, Scene{"Scenes", {"step 10"}},
                    Scene{"Stadium", {"tap ☑ Drum", "step 5"}},
                    Scene{"Adapters", {"tap Open", "step 100", "tap Controls/Pad", "step 5"}},
                    Scene{"Words", {"tap Dollar", "step 60", "tap Diamond", "step 2", "tap Coin", "step 20"}},
                    Scene{"Soldier", {"tap Walk", "step 30", "tap Strike", "step 60", "tap Fell", "step 50"}},
                    Scene{"Zombies", {"step 120", "tap Strike", "step 20"}},
                    Scene{"Cubemap", {"tap Render", "step 5"}}),
    [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

TEST(DevScene, BundlesLoadsTheTargetsOfTheDataFolderWithTheClipsTheyLack) {
    // Turns YAML text into the engine's saved form, in which the bundles here hold their
    // templates.
    const auto packed = [](const std::string& yaml) { return engine::SaveValue(packer::ParseYaml(yaml, "test")); };
    const support::TempFolder data;
    // A target's own bundle is named by group and asset, joined by "@" and in lower case. The
    // clips its group shares are in a bundle named by the group alone, as cmsplate.ab below.
    data.Write("Target/cmsdefault@targetdefault.ab",
               QV::Loader::AssetBundle::Pack({{"TargetDefault.template", packed("extends: Models/Props/Crate")}}));
    data.Write("Target/cmsplate@platesmall_red.ab",
               QV::Loader::AssetBundle::Pack({{"PlateSmall_Red.template", packed("extends: Models/Props/Crate")}}));
    data.Write("Target/cmsplate.ab",
               QV::Loader::AssetBundle::Pack(
                   {{"Spin.template", packed("components: {ClipPlayer: {clip: Tools/CrateExplodeAnim}}")}}));
    // The literals join into one line of JSON, one row of the table. The lists run side by side:
    // the clip at a position of asset_makeup goes to the object at the same position of
    // gohierarchy_missing_anim, here Spin to a player added on the target's root.
    data.Write("ReadWritePath/Config/TargetAnimMissing.cfg",
               R"({"asset_fname": "CmsPlate@PlateSmall_Red", "gohierarchy_missing_anim": ["@add#@root"],)"
               R"( "asset_makeup": ["Spin"], "anim_clip_path": []})"
               "\n");

    support::Driver game({.testScene = "Tests/Tools/Bundles", .dataFolder = data.Path(), .render = true});
    game.Step(90);
    std::vector<std::string> players;
    // The paths of all clip players in the scene are gathered, because the test needs to know only
    // that one of them lies under Targets/, not how the loader names the objects below it.
    for (const Json& player : game.Find("ClipPlayer")) players.push_back(player["path"]);
    EXPECT_THAT(players, testing::Contains(testing::StartsWith("Targets/"))) << "the plate's clip is attached";
    const Json state = game.Do("shot " + support::Built("tools-Bundles.png"));
    EXPECT_EQ(state["errors"], 0);
}

TEST(DevScene, BundlesButtonsLoadTheDataFoldersBundlesEachTheirWay) {
    const auto packed = [](const std::string& yaml) { return engine::SaveValue(packer::ParseYaml(yaml, "test")); };
    const support::TempFolder data;
    data.Write("Bow/settype001_bow.ab",
               QV::Loader::AssetBundle::Pack(
                   {{"settype001_bow.template", packed("{extends: Models/Props/Urn, position: [-5, 0, 3]}")}}));
    data.Write("Target/cmsdefault.ab",
               QV::Loader::AssetBundle::Pack(
                   {{"TargetDefault.template", packed("extends: Models/Props/Crate")},
                    {"TargetSmall.template", packed("{extends: Models/Props/OilDrum, position: [6, 0, 0]}")}}));
    // The nested Archery objects give the mesh the path Archery/Archery/Archery_alpha, which the
    // counts further down look for. Renaming a level here breaks them.
    data.Write("BG/archery.ab", QV::Loader::AssetBundle::Pack({{"Archery.scene", packed(R"(
children:
  Archery:
    position: [10, 0, 40]
    children:
      Archery:
        children:
          Archery_alpha: {components: {MeshRenderer: {mesh: Models/Props/Crate/Parts outer, materials: [Materials/Lit]}}}
)")}}));

    support::Driver game({.testScene = "Tests/Tools/Bundles", .dataFolder = data.Path(), .render = true});
    game.Step(30);
    // Counts the objects with the given component whose path contains the text anywhere. Each
    // comparison adds 1 or 0.
    const auto count = [&](const std::string& className, const std::string& pathPart) {
        int found = 0;
        for (const Json& object : game.Find(className))
            found += object["path"].get<std::string>().find(pathPart) != std::string::npos;
        return found;
    };
    // The number of meshes under Targets/ before any button is pressed, kept so that the loading
    // of all targets can be shown as growth.
    const int crates = count("MeshRenderer", "Targets/");
    // No count can be negative, so a sum of 0 means that none of the three is in the scene yet,
    // and whatever appears later came from a button.
    EXPECT_EQ(count("MeshRenderer", "Targets/settype001_bow") + count("MeshRenderer", "Targets/TargetSmall") +
                  count("MeshRenderer", "Archery_alpha"),
              0);
    game.Do("tap Upper/Bow");
    game.Step(5);
    EXPECT_GT(count("MeshRenderer", "Targets/settype001_bow"), 0) << "the bow, a step later";
    game.Do("tap Upper/Arm");  // the package has no arm, which is told as a warning
    game.Step(5);
    game.Do("tap Upper/All");
    game.Step(5);
    EXPECT_GT(count("MeshRenderer", "Targets/TargetSmall"), 0) << "every default target";
    EXPECT_GT(count("MeshRenderer", "Targets/"), crates);
    game.Do("tap Lower/Field");
    game.Step(10);
    // The first button loads the field once. The second loads every field without removing what is
    // there, so the same path is then found twice.
    EXPECT_EQ(count("MeshRenderer", "Archery/Archery/Archery_alpha"), 1) << "the archery field";
    game.Do("tap Lower/Fields");
    game.Step(10);
    EXPECT_EQ(count("MeshRenderer", "Archery/Archery/Archery_alpha"), 2) << "every field there is, archery again";
    const Json state = game.Do("shot " + support::Built("tools-Bundles-buttons.png"));
    EXPECT_EQ(state["errors"], 0);
}

/// The test package, with an arm's bundle beside it.
class BundlesWithAnArm : public support::GameTest {
protected:
    BundlesWithAnArm() {
        const std::filesystem::path real = support::Built("test-package");
        // Links each top entry of the built package into a temporary folder, so that a bundle can
        // be put beside them without touching the package itself. This relies on the package
        // having no Arm entry: a link of that name would carry the write below into the real
        // folder.
        for (const auto& entry : std::filesystem::directory_iterator(real))
            std::filesystem::create_symlink(entry.path(),
                                            std::filesystem::path(package.Path()) / entry.path().filename());
        const auto packed =
            engine::SaveValue(packer::ParseYaml("{extends: Models/Props/Urn, position: [0, 0, 4]}", "test"));
        package.Write("Arm/arm01.ab", QV::Loader::AssetBundle::Pack({{"arm01.template", packed}}));
        // Set before Restart, so that the game starts on the linked package.
        options.platform.packageFolder = package.Path();
        Restart();
    }

    support::TempFolder package;
};

TEST_F(BundlesWithAnArm, TheArmButtonReadsThePackagesArmInALaterStep) {
    LoadScene("Tests/Tools/Bundles");
    Step(2);
    // Makes sure the arm is not there by itself, so its later appearance can be put down to the
    // button.
    EXPECT_FALSE(Shows("Targets/arm01"));
    Press("Upper/Arm");
    EXPECT_TRUE(StepUntil([] { return Shows("Targets/arm01"); }, 2)) << "the arm, under the loader";
}

TEST(DevScene, ManifestWritesTheDigestsOfTheDataFoldersBundlesBehindTheWholeConfiguration) {
    constexpr const char* kEngineCfg = "ReadWritePath/Config/Engine.cfg";
    // The nested object puts a closing brace before the end of the configuration. Code that took
    // the first brace for the end would lose SavePowerFR, and the comparison with the whole text
    // would fail.
    const std::string json = R"({"FrameRate": 30, "Nested": {"Inner": 1}, "SavePowerFR": 20})";
    const support::TempFolder data;
    // The old manifest behind the JSON is longer than its successor, so a write over it in place,
    // without cutting the file, would leave a tail of the old text.
    data.Write(kEngineCfg, json + "{an older manifest, longer than the one that replaces it}");
    const std::string bundle = QV::Loader::AssetBundle::Pack({{"Crate.template", "extends: Models/Props/Crate"}});
    data.Write("Target/cmsdefault.ab", bundle);

    support::Driver game({.testScene = "Tests/Tools/Manifest", .dataFolder = data.Path(), .render = true});
    const Json state = game.Step(30);
    EXPECT_EQ(state["errors"], 0);

    const std::string file = data.Read(kEngineCfg);
    EXPECT_TRUE(file.starts_with(json)) << "the nested object is kept whole";
    const auto cfg = QV::Data::EngineCfg::Parse(file);
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->FrameRate, 30);
    const auto entries = InstallManifest::Take(file);  // as the game reads it when it checks its files
    ASSERT_TRUE(entries);
    // An entry carries the bare file name without its folder, and the digest of the very bytes
    // written above.
    EXPECT_THAT(*entries, testing::Contains(InstallManifest::Entry{"cmsdefault.ab", InstallManifest::Md5(bundle)}));
    EXPECT_TRUE(QV::Test::CheckBundles(data.Path()).Passed());
}

}  // namespace
