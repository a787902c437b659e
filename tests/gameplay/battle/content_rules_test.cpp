/*
 * Feeds the content packer a folder of small broken files and checks that it reports a finding for
 * them. All the files are written into one temporary folder and packed in a single run on top of
 * the real content, so the packer has to carry on after a finding instead of stopping at the
 * first. The same folder is also given as the code to scan, which is how the C++ snippets among
 * the cases are reached.
 */
#include <gmock/gmock.h>

#include "support/process.h"
#include "support/temp_folder.h"

namespace {

TEST(ContentRules, ThePackerRefusesWhatWouldStallABattle) {
    const struct {
        const char* file;
        const char* text;
        const char* finding;
    } cases[] = {
        {"scenes/Rooms/Necropolis/Common1.yaml", "children: {Floor: {}}", "a room needs \"GoField\""},
        {"scenes/Rooms/Necropolis/Common2.yaml",
         "children: {GoField: {extends: Rooms/Layouts/Common2, remove: [PassageEnds]}}", "no collider stands behind"},
        {"scenes/Rooms/Necropolis/Common3.yaml",
         "children: {GoField: {extends: Rooms/Layouts/Common3, patch: {Obstacle1: {position: [0, 0, -20]}}}}",
         "stands in the lane"},
        {"templates/PathNode/PathPointnew.yaml",
         "{extends: PathNode/PathPoint, patch: {Boss: {components: {EnemyPathfinding: {attackPoints: [FarLeft]}}}}}",
         "two attack points"},
        {"tables/RoomDatas/more.yaml", "rows: [{id: 9901, resName: Nowhere}]", "there is no scene 'Nowhere'"},
        {"tables/itemDatas/more.yaml", "rows: [{id: 9901, itemDescription: 30001, displayModelPrefab: Ghost}]",
         "there is no 'Prefabs/PartsOfGun/Ghost'"},
        {"animators/Animators/Monsters/Shambler.yaml",
         "{model: Models/Monsters/Shambler, parameters: {Pace: 1}, states: {Idle: {}, Walk: {}, Attack: {}, Slam: {}}}",
         "\"Walk\" must loop and fire OnLauchAttackSkill"},
        {"animators/Animators/Monsters/Skeleton.yaml",
         "{model: Models/Monsters/Skeleton, states: {Idle: {}, Stab: {speed: 0.01, events: [[1, SkillAttackEvt]]}}}",
         "\"Stab\" must strike before skill"},
        {"tables/skillBuffDatas/more.yaml", "rows: [{id: 9901, soundName: hush}]", "there is no 'Sound/hush'"},
        {"tables/TargetData/more.yaml", "rows: [{ID: 9901, ResourceName: Wraith}]", "no 'Prefabs/Targets/Wraith'"},
        {"clips/Mute.yaml", "events: [[0, SkillSoundEvt, whisper]]", "Mute.yaml:1: there is no sound named 'whisper'"},
        {"clips/Dull.yaml", "events: [[0, SkillEffectEvt, Gleam]]", "there is no template 'Prefabs/Effect/Gleam'"},
        {"ui/knock.cpp", "// PlaySound(\"quiet\")\nPlaySound(\"knock\");", "knock.cpp:2: there is no sound named"},
        {"ui/clap.cpp", "Play(SoundEnum::SE_ClapBig);", "there is no sound named 'SE_ClapBig'"},
        {"ui/panel.h", "constexpr char kPanel[] = \"UnPack/Lost\";", "there is no template 'UnPack/Lost'"},
        {"templates/Prefabs/Targets/Monsters/Archer.yaml",
         "{extends: Prefabs/Targets/Monsters/Skeleton, patch: {Figure: {rotation: [0, 180, 0]}}}", "it must face -z"},
        {"templates/UnPack/Framed.yaml",
         "{extends: UnPack/Dungeon/PracticeShootRoot, children: {Frame: {components: {Image: {sprite: Kit/White}}}}}",
         "takes rays blocks fire"},
        {"animators/Animators/Hasty.yaml", "states: {Fill_Before: {length: 1}, Fill_After: {length: 0.001}}",
         "\"Fill_After\" must last a step"},
        {"templates/Prefabs/Guns/Hasty.yaml", "components: {Animator: {controller: Animators/Hasty}}", "Hasty.yaml"},
        {"templates/Prefabs/Bow/Hidden.yaml", "{extends: Prefabs/Bow/Bow, active: false}", "it must be active"},
        {"templates/WeaponNew/Pike.yaml", "children: {Gun: {extends: Models/Guns/Gun40, scale: 20}}",
         "reaches into its neighbour's page"},
        {"scenes/Splash.yaml", "children: {}", "no object is named and tagged \"Global\""},
    };
    // Holds the broken content and the output folder, so it must outlive the run.
    support::TempFolder folder;
    for (const auto& broken : cases) folder.Write(std::string("content/") + broken.file, broken.text);

    const support::Finished run =
        support::Run({support::Built("marrowvane-pack"), "--content", CONTENT_FOLDER, "--content", folder / "content",
                      "--code", folder / "content", "--out", folder / "package"});
    EXPECT_EQ(run.exitCode, 1);
    // The findings share one error text, so each is looked for as a part of it, in no fixed order.
    for (const auto& broken : cases) EXPECT_THAT(run.errors, testing::HasSubstr(broken.finding));
    EXPECT_THAT(run.errors, testing::Not(testing::HasSubstr("'quiet'")));
}

}  // namespace
