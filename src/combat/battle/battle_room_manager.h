#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/battle/battle_room_info.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "framework/singleton.h"

class BaseRoomInfo;

namespace kestrix::data {
class RoomBuildData;
enum MonsterType : int;
}  // namespace kestrix::data

/// The rooms and waves of the combat stage drawn last, and which room the player is in. What it holds outlasts the
/// battle, until the next draw.
class BattleRoomManager : public Singleton<BattleRoomManager> {
public:
    /// Draws the stage's rooms and waves and makes the first room current. An unknown stage is logged and leaves
    /// neither a stage nor rooms.
    void RandomRoomInfos(int stageId);
    /// The same for a row that outlives the draw.
    void RandomRoomInfos(const kestrix::data::StageData& stage);

    const std::vector<BattleRoomInfo>& roomList() const { return mRoomInfoList; }
    int curRoomIndex() const { return mCurRoomIndex; }
    /// Null outside the list.
    const BattleRoomInfo* GetCurRoomData() const;
    bool isFinishAllRoom() const { return mCurRoomIndex + 1 == static_cast<int>(mRoomInfoList.size()); }
    void ChangeRoom() { ++mCurRoomIndex; }
    bool InAwardRoom() const;
    bool InBossRoom() const;
    /// Whether the stage is of the type `UnlimitedFirepower`.
    bool IsUnlimitedFirepower() const;

    /// The last wave of the current room.
    int GetMaxRound() const;
    /// Empty for an unknown room or wave.
    std::vector<int> GetTargets(int roomIndex, int waveIndex) const;
    std::vector<int> GetCurTargets(int round) const { return GetTargets(mCurRoomIndex, round); }

    /// At the stage's level; 0 when none applies.
    int GetMonsterHp(kestrix::data::MonsterType mtype, int targetID) const;
    /// 0 when the stage has none for that type.
    int GetDropIdByType(kestrix::data::MonsterType monsterType) const;
    // Each call draws anew.
    std::vector<int> GetBossSoldierList() const;
    std::vector<int> GetAllAwardBoxes() const;
    /// Uses up one of the stage's builds. Null for none.
    const kestrix::data::RoomBuildData* GetRoomBuild(int roomID);
    /// Reads "x&y&z"; anything else is the zero vector.
    static engine::Vec3 GetVecterFromStr(std::string_view info);

    /// Adds the current room's scene to those loaded. The first room of a battle is held until the loading screen
    /// releases `operation`. A room that cannot be loaded leaves `roomInfo` empty.
    engine::Routine LoadBattleRoom(bool isInit, std::function<void()> callBack);
    /// The name of the current room's scene.
    std::string GetBattleRoomScene() const;

    void MatchPathForEnemy();
    float GetDoorDuring(int round, int doorID) const;

    /// Null before the first draw.
    const kestrix::data::StageData* mStageData = nullptr;
    /// Of the room loaded last.
    engine::Ref<BaseRoomInfo> roomInfo;
    /// The latest room load.
    engine::SceneLoad operation;

private:
    std::vector<BattleRoomInfo> mRoomInfoList;
    int mCurRoomIndex = 0;
    int mBuildIndex = 0;
};
