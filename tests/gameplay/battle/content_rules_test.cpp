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
        {"scenes/Splash.yaml", "children: {}", "no object is named and tagged \"Global\""},
    };
    support::TempFolder folder;
    for (const auto& broken : cases) folder.Write(std::string("content/") + broken.file, broken.text);

    const support::Finished run = support::Run({support::Built("marrowvane-pack"), "--content", CONTENT_FOLDER,
                                                "--content", folder / "content", "--out", folder / "package"});
    EXPECT_EQ(run.exitCode, 1);
    for (const auto& broken : cases) EXPECT_THAT(run.errors, testing::HasSubstr(broken.finding));
}

}  // namespace
