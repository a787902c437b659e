/*
 * Draws a stage's rooms and waves once, then answers questions about the room the player is in.
 * RandomRoomInfos fills the room list and resets the room and build indexes. Most queries then go
 * through GetCurRoomData, so an empty list or an index past its end gives null, 0, false or an
 * empty result. LoadBattleRoom loads the current room's scene and publishes its field and
 * roomInfo, which MatchPathForEnemy needs before GetDoorDuring has times to report.
 */
#include "combat/battle/battle_room_manager.h"

#include <google/protobuf/message.h>

#include "combat/battle/base_room_info.h"
#include "combat/battle/drop_group_manager.h"
#include "combat/battle/scene_textures.h"
#include "combat/battle/stage_draws.h"
#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "data/records/Stages.pb.h"
#include "data/records/record_map.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "framework/facade/app_facade.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/battle/static_object_manager.h"

using engine::Log;
using kestrix::DataService;
namespace data = kestrix::data;

namespace {

// Types outside the common and boss pairs get level 0.
int LevelFor(const data::StageData& stage, data::MonsterType type) {
    if (type == data::Enemy || type == data::Zombie) return stage.commonenemylevel();
    if (type == data::Boss || type == data::ZombieBoss) return stage.bossenemylevel();
    return 0;
}

/// 0 for a level that has no column.
int LevelColumn(const data::MonsterLevelData& row, int level) {
    // The level is part of the field's name, so it is looked up by reflection: level 5 reads the
    // field "level5".
    const auto* column = row.GetDescriptor()->FindFieldByName(fmt::format("level{}", level));
    return column ? row.GetReflection()->GetInt32(row, column) : 0;
}

/// 0 when the group has no build for that room.
int DrawBuildOfGroup(const std::string& group, int roomID) {
    std::vector<int> keys;
    // A group may hold builds for several rooms, so both the name and the room have to match
    // before a key joins the draw.
    for (const auto& [key, build] : DataService::Instance().roomBuildDatas()) {
        if (build->complexname() == group && build->roomid() == roomID) keys.push_back(key);
    }
    return keys.empty() ? 0 : engine::Random::Pick(keys);
}

engine::Ref<engine::Object> FindField(const engine::SceneLoad& load) {
    // Roots are searched in order and the first "GoField" wins; null roots are skipped.
    for (const auto& root : load.Roots()) {
        const auto field = root ? SceneUtils::FindChild(root->GetTransform(), "GoField") : nullptr;
        if (field) return field->GetObject();
    }
    return nullptr;
}

}  // namespace

void BattleRoomManager::RandomRoomInfos(int stageId) {
    if (const auto* stage = DataService::Instance().stageDatas().Find(stageId)) return RandomRoomInfos(*stage);

    Log::Error("there is no stage {}", stageId);
    // Dropping the previous stage and its rooms keeps later queries from answering for the old
    // draw.
    mStageData = nullptr;
    mRoomInfoList.clear();
}

void BattleRoomManager::RandomRoomInfos(const data::StageData& stage) {
    // Only the address is kept, and later queries for health, drops, boxes and builds read through
    // it.
    mStageData = &stage;
    mRoomInfoList.clear();
    mCurRoomIndex = 0;
    mBuildIndex = 0;

    // Drawn once, so that all rooms filled by GetEnemyByType in this stage get the same count.
    const int waveEnemyCount = StageDraws::GetRandomValue(stage.waveenemycount());
    int assignedRooms = 0;
    for (const int roomId : StageDraws::DrawRoomIds(stage)) {
        const data::RoomData* row = DataService::Instance().roomDatas().Find(roomId);
        if (!row) {
            Log::Error("stage {} names the room {}, which has no row", stage.id(), roomId);
            // A skipped room takes no place in the list, so the indexes of the rooms after it
            // close up.
            continue;
        }
        BattleRoomInfo room(row);
        // The two indexes differ. With a fixed plan and the rooms common, award, common, the
        // common rooms take plan indexes 0 and 1, while the award room between them gets its list
        // position, 1.
        if (row->roomtype() == data::CommonRoom && !stage.assignenemys().empty()) {
            room.GetAssignEnemy(stage, assignedRooms++);
        } else {
            room.GetEnemyByType(stage, waveEnemyCount, static_cast<int>(mRoomInfoList.size()));
        }
        mRoomInfoList.push_back(std::move(room));
    }
}

const BattleRoomInfo* BattleRoomManager::GetCurRoomData() const {
    // Only the upper end needs a check, as the index starts at 0 and is only ever incremented.
    // After ChangeRoom on the last room this returns null.
    return mCurRoomIndex < std::ssize(mRoomInfoList) ? &mRoomInfoList[mCurRoomIndex] : nullptr;
}

bool BattleRoomManager::InAwardRoom() const {
    return GetCurRoomData() && GetCurRoomData()->roomData->roomtype() == data::AwardRoom;
}

bool BattleRoomManager::InBossRoom() const {
    return GetCurRoomData() && GetCurRoomData()->roomData->roomtype() == data::BossRoom;
}

bool BattleRoomManager::IsUnlimitedFirepower() const {
    return mStageData && mStageData->stagetype() == data::UnlimitedFirepower;
}

int BattleRoomManager::GetMaxRound() const {
    return GetCurRoomData() ? GetCurRoomData()->GetMaxRound() : 0;
}

std::vector<int> BattleRoomManager::GetTargets(int roomIndex, int waveIndex) const {
    if (roomIndex < 0 || roomIndex >= std::ssize(mRoomInfoList)) return {};
    return mRoomInfoList[roomIndex].GetTargets(waveIndex);
}

int BattleRoomManager::GetMonsterHp(data::MonsterType mtype, int targetID) const {
    const data::MonsterLevelData* row = DataService::Instance().monsterLevelDatas().Find(targetID);
    // Needs both a drawn stage and a row for the target: the stage gives the level, the row the
    // value at that level.
    return mStageData && row ? LevelColumn(*row, LevelFor(*mStageData, mtype)) : 0;
}

int BattleRoomManager::GetDropIdByType(data::MonsterType monsterType) const {
    return mStageData ? data::ValueOr(mStageData->dropgroups(), static_cast<int>(monsterType), 0) : 0;
}

std::vector<int> BattleRoomManager::GetBossSoldierList() const {
    if (!mStageData) return {};
    // The count is drawn first, then that many values are asked of the stage's common enemies.
    const int count = StageDraws::GetRandomValue(mStageData->waveenemycount());
    return StageDraws::GetRandomValues(mStageData->commonenemys(), count);
}

std::vector<int> BattleRoomManager::GetAllAwardBoxes() const {
    if (!mStageData) return {};
    const int count = StageDraws::RandomCount(mStageData->boxminnumber(), mStageData->boxmaxnumber());
    return StageDraws::GetRandomValues(mStageData->awardboxes(), count);
}

const data::RoomBuildData* BattleRoomManager::GetRoomBuild(int roomID) {
    if (!mStageData || mBuildIndex >= mStageData->buildidcomplex_size()) return nullptr;

    // The index moves on even when the entry leads to no build, so every call made before the list
    // runs out consumes one entry.
    const std::string& entry = mStageData->buildidcomplex(mBuildIndex++);
    const std::optional<int> number = engine::ParseInt(entry);
    // An entry is either a build's key or a group's name: "12" looks up key 12 directly, while
    // text that is no number draws among that group's builds for the room.
    const int key = number ? *number : DrawBuildOfGroup(entry, roomID);
    return key > 0 ? DataService::Instance().roomBuildDatas().Find(key) : nullptr;
}

engine::Vec3 BattleRoomManager::GetVecterFromStr(std::string_view info) {
    const std::vector<std::string> parts = engine::Split(info, '&');
    // A wrong number of parts gives the zero vector without a log entry; "1&a&3" has three parts
    // but a bad number, so it is logged as well.
    if (parts.size() != 3) return {};

    const auto x = engine::ParseFloat(parts[0]), y = engine::ParseFloat(parts[1]), z = engine::ParseFloat(parts[2]);
    if (x && y && z) return {*x, *y, *z};
    Log::Error("'{}' is not a vector", info);
    return {};
}

engine::Routine BattleRoomManager::LoadBattleRoom(bool isInit, std::function<void()> callBack) {
    // Without a current room nothing is loaded and callBack is not called.
    if (!GetCurRoomData()) co_return;
    const data::RoomData& room = *GetCurRoomData()->roomData;

    // The coroutine waits on its own handle, so a later load that replaces `operation` does not
    // change what this one waits for.
    const engine::SceneLoad load = operation = engine::Scenes::Load(room.resname(), engine::SceneMode::Additive);
    if (isInit) {
        load.Hold();
        // The first room starts a new battle: drop counts and struck-out unique items are
        // forgotten, and builds are handed out from the first entry again.
        DropGroupManager::Instance().ClearCurData();
        mBuildIndex = 0;
    }
    while (!load.Done()) {
        if (isInit) AppFacade::Instance().SendNotification(EventsEnum::kLoadProgress, load.Progress());
        co_await engine::NextStep();
    }

    // Both shared references are overwritten even when no field is found, so nothing keeps
    // pointing at the previous room.
    const auto field = StaticObjectManager::goField = FindField(load);
    roomInfo = field ? field->GetComponent<BaseRoomInfo>() : nullptr;
    if (roomInfo) {
        roomInfo->ClearBoxPathForStage();
        if (roomInfo->roomMat && !room.restexturename().empty()) {
            // The texture is awaited before callBack, so the caller goes on only when this step is
            // over.
            co_await LoadSceneTexture(room.restexturename(), roomInfo->roomMat);
        }
    }
    if (callBack) callBack();
}

std::string BattleRoomManager::GetBattleRoomScene() const {
    return GetCurRoomData() ? SceneUtils::getAssetName(GetCurRoomData()->roomData->resname()) : "";
}

void BattleRoomManager::MatchPathForEnemy() {
    // Takes the paths from the room loaded last, so it has to run after the current room's load.
    // The list entry is used directly because GetCurRoomData gives only const access.
    if (roomInfo && GetCurRoomData()) mRoomInfoList[mCurRoomIndex].MatchPathForEnemy(roomInfo->allPaths);
}

float BattleRoomManager::GetDoorDuring(int round, int doorID) const {
    return GetCurRoomData() ? GetCurRoomData()->GetDoorDuring(round, doorID) : 0;
}
