/*
 * Lets the battle's common code use BattleRoomManager through the StageRooms interface. Most
 * methods simply forward to the singleton, so the adapter holds no state of its own. PlanRoom does
 * more: it gathers the current room's waves, standing targets and placed objects into one
 * RoomPlan.
 */
#include "combat/battle/combat_rooms.h"

#include <algorithm>
#include <iterator>

#include "combat/battle/base_room_info.h"
#include "combat/battle/battle_room_manager.h"
#include "data/records/Stages.pb.h"
#include "gameplay/battle/stage_rooms.h"
#include "gameplay/targets/target_host.h"

namespace {

std::vector<RoomPlan::Placement> Placements(const kestrix::data::RoomBuildData& build) {
    std::vector<RoomPlan::Placement> placements;
    // The id list decides how many placements there are, and the other lists are matched to it by
    // position. With three ids but two scales, the third object gets scale one; missing names
    // become empty, missing positions and rotations zero.
    for (int i = 0; i < build.monsterids_size(); ++i) {
        const auto vector = [i](const auto& texts, engine::Vec3 fallback) {
            return i < texts.size() ? BattleRoomManager::GetVecterFromStr(texts[i]) : fallback;
        };
        placements.push_back({build.monsterids(i), i < build.prefabnames_size() ? build.prefabnames(i) : "",
                              vector(build.prefabpos(), engine::kZero), vector(build.prefabrotations(), engine::kZero),
                              vector(build.prefabscales(), engine::kOne)});
    }
    return placements;
}

class Rooms final : public StageRooms {
public:
    void Draw(int stageId) override { Manager().RandomRoomInfos(stageId); }

    bool HasCurrentRoom() const override { return Manager().GetCurRoomData() != nullptr; }

    std::vector<std::string> Scenes() const override {
        std::vector<std::string> scenes;
        for (const BattleRoomInfo& room : Manager().roomList()) scenes.push_back(room.roomData->resname());
        return scenes;
    }

    engine::Routine LoadFirstRoom() override { return Manager().LoadBattleRoom(true, nullptr); }

    bool RoomLoaded() const override { return Manager().roomInfo != nullptr; }

    void ReleaseHeldRoom() override { Manager().operation.Release(); }

    bool IsUnlimitedFirepower() const override { return Manager().IsUnlimitedFirepower(); }

    int StageId() const override { return Manager().mStageData ? Manager().mStageData->id() : 0; }

    int LastWave() const override { return Manager().GetMaxRound(); }

    // Not a plain query: outside an award room, each call draws the boxes anew and uses up one of
    // the stage's builds. Calling it twice for one room would shift the builds of later rooms.
    RoomPlan PlanRoom() override {
        BattleRoomManager& rooms = Manager();
        const BattleRoomInfo* room = rooms.GetCurRoomData();
        // Without a current room the plan is empty.
        if (!room || !room->roomData) return {};

        RoomPlan plan;
        // The waves come from a map, so they are listed in ascending order of wave index.
        plan.waves.assign(room->GetAllWaveEnemys().begin(), room->GetAllWaveEnemys().end());
        // Ids below 1 stand for no target and are left out.
        std::ranges::copy_if(room->roomData->forevertargets(), std::back_inserter(plan.standing),
                             [](int id) { return id >= 1; });
        // Leaving here means an award room gets no extra boxes and takes no build from the stage's
        // list.
        if (rooms.InAwardRoom()) return plan;

        std::ranges::copy(rooms.GetAllAwardBoxes(), std::back_inserter(plan.standing));
        if (const auto* build = rooms.GetRoomBuild(room->roomData->id())) plan.build = Placements(*build);
        return plan;
    }

    void MatchPathForEnemy() override { Manager().MatchPathForEnemy(); }

    int MonsterHp(kestrix::data::MonsterType type, int id) const override { return Manager().GetMonsterHp(type, id); }

private:
    static BattleRoomManager& Manager() { return BattleRoomManager::Instance(); }
};

}  // namespace

StageRooms& CombatRooms() {
    // Created on the first call and kept until the program ends, so the returned reference can be
    // stored.
    static Rooms rooms;
    return rooms;
}
