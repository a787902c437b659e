/*
 * Checks the rules by which battles are drawn and paced, without playing one. The fixture adds
 * rows to the game's tables and keeps a `stage` of its own, which `DrawRooms` passes to the
 * `BattleRoomManager` singleton; questions about targets, life, boxes and builds come after such a
 * draw. Random rules are checked by gathering the distinct results of many draws and comparing the
 * whole set. The wave timer needs none of this and is tested alone.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "combat/battle/battle_room_manager.h"
#include "combat/battle/drop_group_manager.h"
#include "combat/battle/stage_draws.h"
#include "combat/battle/wave_timer.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_map.h"
#include "engine/platform/preferences.h"
#include "support/game/new_player_test.h"
#include "support/log_capture.h"

namespace {

namespace data = kestrix::data;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Enough that a possible outcome is hardly ever missed: one that comes up in a tenth of the draws
// stays away from all 200 with a chance of 0.9^200, less than one in a billion.
constexpr int kDraws = 200;
constexpr int kCommon = 901, kAward = 902, kBoss = 903;

// The entries are added in the order given, and the rolls depend on that order.
void SetWeights(auto* map, std::initializer_list<std::pair<int, int>> weights) {
    map->Clear();
    for (const auto& [key, weight] : weights) data::EntryFor(*map, key).set_value(weight);
}

/// The game's tables, a new player, and a stage of the test's own.
class BattleRules : public support::NewPlayerTest {
protected:
    BattleRules() {
        AddRow(tables.roomDatas(), kCommon).set_roomtype(data::CommonRoom);
        AddRow(tables.roomDatas(), kAward).set_roomtype(data::AwardRoom);
        AddRow(tables.roomDatas(), kBoss).set_roomtype(data::BossRoom);
        stage.add_commonrooms(kCommon);
        stage.add_awardrooms(kAward);
        stage.add_bossrooms(kBoss);
    }

    /// A letter for each room of a new draw.
    std::string DrawRooms() {
        rooms.RandomRoomInfos(stage);
        std::string letters;
        // The room's type is the index into the letters: 0 is C, 1 is B and 2 is A. Renumbering
        // the types would change what the tests read.
        for (const BattleRoomInfo& room : rooms.roomList()) letters += "CBA"[room.roomData->roomtype()];
        return letters;
    }

    /// Everything that comes up in many draws.
    static auto Outcomes(const auto& draw) {
        // The set drops repeats, so whatever `draw` returns has to be ordered by `<`.
        std::set<decltype(draw())> seen;
        for (int i = 0; i < kDraws; ++i) seen.insert(draw());
        return seen;
    }

    int AddGroup(std::vector<std::pair<int, int>> items, int least, int most) {
        // The table grows by a row with each group, so two groups of one test get different ids.
        const int id = 900 + tables.dropGroupDatas().size();
        data::DropGroup& group = AddRow(tables.dropGroupDatas(), id);
        for (const auto& [item, rate] : items) {
            group.add_dropitemids(item);
            group.add_dropitemrates(rate);
        }
        group.set_dropminnumber(least);
        group.set_dropmaxnumber(most);
        return id;
    }

    BattleRoomManager& rooms = BattleRoomManager::Instance();
    DropGroupManager& drops = DropGroupManager::Instance();
    data::StageData stage;
};

TEST_F(BattleRules, AWeightedRollGoesByTheOrderOfTheEntries) {
    // The key is the first whose running sum of weights reaches the roll. With 30 for 9 and 70 for
    // 8, a roll of 30 still gives 9 and 31 gives 8; a roll of 51 against a total of 50 gives 0, as
    // does an empty map.
    const struct {
        std::initializer_list<std::pair<int, int>> weights;
        int roll, key;
    } cases[] = {
        {{{9, 30}, {8, 70}}, 30, 9}, {{{9, 30}, {8, 70}}, 31, 8},   {{{7, 30}, {8, 20}}, 51, 0},
        {{{7, 0}, {8, 100}}, 1, 8},  {{{7, 100}, {8, 50}}, 100, 7}, {{}, 1, 0},
    };
    for (const auto& [weights, roll, key] : cases) {
        SetWeights(stage.mutable_commonenemys(), weights);
        EXPECT_EQ(StageDraws::KeyForRoll(stage.commonenemys(), roll), key) << "roll " << roll;
    }
}

TEST_F(BattleRules, AnAwardRoomNeverEndsAStageAndOneBossAlwaysDoes) {
    stage.set_commonroomcount(2);
    stage.set_awardroomcount(1);
    EXPECT_THAT(Outcomes([&] { return DrawRooms(); }), UnorderedElementsAre("ACC", "CAC"));

    // Two boss rooms are asked for but one comes, in last place. The award room may now follow
    // both common rooms, since it no longer ends the stage.
    stage.set_bossroomcount(2);
    EXPECT_THAT(Outcomes([&] { return DrawRooms(); }), UnorderedElementsAre("ACCB", "CACB", "CCAB"));

    const support::LogCapture log;
    // The stage still asks for two common rooms but has none to choose from: they are left out,
    // with one error for both.
    stage.clear_commonrooms();
    EXPECT_EQ(DrawRooms(), "AB");
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(BattleRules, OnlyAnAwardRoomThatComesFirstTakesTheFirstFigure) {
    stage.set_commonroomcount(2);
    stage.set_awardroomcount(1);
    // With a weight of 0 no roll can give 5, so a 5 shows that the first entry was taken without a
    // roll.
    SetWeights(stage.mutable_awardenemys(), {{5, 0}, {6, 100}});
    const auto figure = [&] {
        const int place = static_cast<int>(DrawRooms().find('A'));
        return std::pair(place, rooms.GetTargets(place, 0).at(0));
    };
    EXPECT_THAT(Outcomes(figure), UnorderedElementsAre(std::pair(0, 5), std::pair(1, 6)));
}

TEST_F(BattleRules, AFixedPlanSkipsWhatIsMalformed) {
    // A bad part costs an error but does not shift the rest: in "5&&7" the 7 stays in wave 2.
    // "5;;ghost;-2&0" has four bad parts, the last of which leaves wave 1 present but empty. An
    // empty room after a `|` is an error, while a room beyond the end of the plan is not.
    const struct {
        const char* plan;
        int room;
        RoomWaves waves;
        int errors;
    } cases[] = {
        {"1001;1001&1002|2001", 0, {{0, {1001, 1001}}, {1, {1002}}}, 0},
        {"1001;1001&1002|2001", 1, {{0, {2001}}}, 0},
        {"5;6|", 1, {}, 1},
        {"5;6|", 2, {}, 0},
        {"5&&7", 0, {{0, {5}}, {2, {7}}}, 1},
        {"5;;ghost;-2&0", 0, {{0, {5}}, {1, {}}}, 4},
    };
    for (const auto& [plan, room, waves, errors] : cases) {
        const support::LogCapture log;
        EXPECT_EQ(StageDraws::ReadAssignedWaves(plan, room), waves) << plan;
        EXPECT_EQ(log.Errors(), errors) << plan;
    }

    const support::LogCapture log;
    EXPECT_EQ(BattleRoomManager::GetVecterFromStr("1&2.5&-3"), engine::Vec3(1, 2.5f, -3));
    EXPECT_EQ(BattleRoomManager::GetVecterFromStr("1&2"), engine::Vec3());
    EXPECT_EQ(BattleRoomManager::GetVecterFromStr("1&two&3"), engine::Vec3());
    // Both bad texts give the zero vector, but only one error is logged between them.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(BattleRules, AStageGivesLifeBoxesAndBuilds) {
    data::MonsterLevelData& life = AddRow(tables.monsterLevelDatas(), 77);
    life.set_level90(900);
    life.set_level100(1000);
    stage.set_commonenemylevel(90);
    stage.set_bossenemylevel(101);
    stage.set_boxminnumber(2);
    stage.set_boxmaxnumber(4);
    for (const int id : {912, 913, 914}) {
        data::RoomBuildData& build = AddRow(tables.roomBuildDatas(), id);
        build.set_complexname("forest");
        build.set_roomid(id == 914 ? kCommon : kBoss);
    }
    stage.add_buildidcomplex("912");
    stage.add_buildidcomplex("forest");
    DrawRooms();

    EXPECT_EQ(rooms.GetMonsterHp(data::Zombie, 77), 900);
    // The level of 101 lies above the highest one filled in here, 100, and gives a life of 0.
    EXPECT_EQ(rooms.GetMonsterHp(data::Boss, 77), 0);
    EXPECT_EQ(rooms.GetMonsterHp(data::Box, 77), 0);
    // The upper number is not reached: from 2 to 4 means 2 or 3 boxes.
    EXPECT_THAT(Outcomes([&] { return rooms.GetAllAwardBoxes().size(); }), ElementsAre(2, 3));
    // A build listed by id comes first, even though 912 belongs to another room. The name "forest"
    // then yields only 914, the one of its three builds made for this room. Each is handed out
    // once, so the third request finds nothing.
    EXPECT_EQ(rooms.GetRoomBuild(kCommon), tables.roomBuildDatas().Find(912));
    EXPECT_EQ(rooms.GetRoomBuild(kCommon), tables.roomBuildDatas().Find(914));
    EXPECT_EQ(rooms.GetRoomBuild(kCommon), nullptr);
}

TEST_F(BattleRules, AGroupGrantsSoManyDropsABattleAndAUniqueItemOnce) {
    AddRow(tables.itemDatas(), 801).set_uniquedrop(true);
    AddRow(tables.itemDatas(), 802);
    // The rate of 100000 against 1 makes 801 come first all but surely. Being unique it is then
    // out, which leaves 802 for the second and third drops, and the fourth request exceeds the
    // maximum of 3.
    const int group = AddGroup({{803, 0}, {801, 100000}, {802, 1}}, 0, 3);

    for (int battle = 0; battle < 2; ++battle) {
        drops.ClearCurData();
        for (const int item : {801, 802, 802, 0}) EXPECT_EQ(drops.HandleDropInMany(group), item);
    }
    EXPECT_THAT(drops.HandleMoreDropInOnce(group), IsEmpty());

    const int gift = AddGroup({{801, 100000}, {802, 1}}, 1, 3);
    // The count is 1 or 2, as the maximum of 3 is not reached. Here 801 is unique within a call,
    // but comes again in the next one.
    EXPECT_THAT(Outcomes([&] { return drops.HandleMoreDropInOnce(gift); }),
                ElementsAre(ElementsAre(801), ElementsAre(801, 802)));

    const support::LogCapture log;
    EXPECT_EQ(drops.HandleDropInMany(7777), 0);
    EXPECT_THAT(drops.HandleMoreDropInOnce(7778), IsEmpty());
    EXPECT_EQ(log.Errors(), 2);
    // Both methods log the same words, so only the ids tell the two errors apart.
    EXPECT_TRUE(log.Contains("DropGroupManager HandleDropInMany dropID is not exist:7777"));
    EXPECT_TRUE(log.Contains("DropGroupManager HandleDropInMany dropID is not exist:7778"));
}

TEST_F(BattleRules, SightsDoNotDropForAMachineShotgun) {
    AddRow(tables.itemDatas(), 7);
    // A maximum of 5 makes sure that the 0 below comes from the weapon and not from a group that
    // has given all it may.
    const int group = AddGroup({{7, 1}}, 0, 5);
    EXPECT_EQ(drops.HandleDropInMany(group), 7);
    Player::instance().SetWeaponInUse(50);
    EXPECT_EQ(drops.HandleDropInMany(group), 0);
}

TEST(WaveTimer, KeepsTheShortStepOnceTheCapWasHit) {
    WaveTimer timer(8);
    EXPECT_FALSE(timer.Advance(7.9f));
    EXPECT_TRUE(timer.Advance(0.2f));
    // Three alive with a cap of 3 leave no room. The wave stays due, so the next tiny advance
    // reports it again.
    EXPECT_FALSE(timer.Release(3, 3));
    EXPECT_TRUE(timer.Advance(0.01f));
    EXPECT_TRUE(timer.Release(2, 3));

    // After the cap was hit the step is 5 seconds instead of 8: 4.9 is too early and 5.1 is
    // enough.
    EXPECT_FALSE(timer.Advance(4.9f));
    EXPECT_TRUE(timer.Advance(0.2f));
    EXPECT_TRUE(timer.Release(0, 3));
    // Hurrying makes the next wave due at once, without the rest of the step.
    timer.Hurry();
    EXPECT_TRUE(timer.Advance(0.01f));
}

}  // namespace
