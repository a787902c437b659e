/*
 * Settles which targets appear in each wave of a room and how long each door is needed for them.
 * GetEnemyByType or GetAssignEnemy fills the waves, and MatchPathForEnemy has to follow, because
 * it works out door times for the waves it finds. The getters answer an unknown wave or door with
 * an empty list or 0.
 */
#include "combat/battle/battle_room_info.h"

#include <algorithm>

#include "combat/battle/battle_room_door_ctrl.h"
#include "combat/battle/enemy_pathfinding.h"
#include "combat/battle/stage_draws.h"
#include "data/records/Stages.pb.h"
#include "engine/scene/scene.h"

void BattleRoomInfo::GetEnemyByType(const kestrix::data::StageData& stageData, int waveEnemyCount, int index) {
    switch (roomData->roomtype()) {
        case kestrix::data::CommonRoom:
            // Only a common room draws its number of waves and uses `waveEnemyCount`; boss and
            // award rooms get one wave with one draw.
            return GetEnemy(stageData.commonenemys(), StageDraws::GetRandomValue(stageData.commonenemywaves()),
                            waveEnemyCount, index);
        case kestrix::data::BossRoom: return GetEnemy(stageData.bossenemys(), 1, 1, index);
        case kestrix::data::AwardRoom: return GetEnemy(stageData.awardenemys(), 1, 1, index);
        default: return;
    }
}

void BattleRoomInfo::GetEnemy(const auto& weights, int waves, int waveEnemyCount, int index) {
    // A stage that opens with an award always offers the first figure.
    if (index == 0 && roomData->roomtype() == kestrix::data::AwardRoom) {
        // Takes the first listed key without a draw, or 0 when the list is empty.
        mAllWaveEnemys[0] = {weights.empty() ? 0 : weights[0].key()};
        return;
    }
    // Waves count from 0, so three waves fill the keys 0, 1 and 2.
    for (int wave = 0; wave < waves; ++wave)
        mAllWaveEnemys[wave] = StageDraws::GetRandomValues(weights, waveEnemyCount);
}

void BattleRoomInfo::GetAssignEnemy(const kestrix::data::StageData& stageData, int index) {
    mAllWaveEnemys = StageDraws::ReadAssignedWaves(stageData.assignenemys(), index);
}

std::vector<int> BattleRoomInfo::GetTargets(int waveIndex) const {
    const auto wave = mAllWaveEnemys.find(waveIndex);
    return wave == mAllWaveEnemys.end() ? std::vector<int>() : wave->second;
}

int BattleRoomInfo::GetMaxRound() const {
    // The highest wave number, not a count: waves 0 to 2 give 2. A single wave 0 and no waves at
    // all both give 0.
    return mAllWaveEnemys.empty() ? 0 : mAllWaveEnemys.rbegin()->first;
}

void BattleRoomInfo::MatchPathForEnemy(const PathTable& paths) {
    // Without paths, door times worked out earlier stay as they are.
    if (paths.empty()) return;

    mAllWaveDoorTimes.clear();
    for (const auto& [wave, monsters] : mAllWaveEnemys) {
        for (const auto& [type, pathsOfType] : paths) {
            for (const auto& path : pathsOfType) {
                if (!path->roomDoor) continue;
                // A new entry starts at 0, so the first path sets it and slower ones raise it: 1.5
                // s and 2.25 s through one door give 2.25.
                float& slowest = mAllWaveDoorTimes[wave][path->roomDoor->InstanceId()];
                slowest = std::max(slowest, path->GetMoveTime(wave));
            }
        }
    }
}

float BattleRoomInfo::GetDoorDuring(int round, int doorID) const {
    const auto wave = mAllWaveDoorTimes.find(round);
    return wave != mAllWaveDoorTimes.end() && wave->second.contains(doorID) ? wave->second.at(doorID) : 0;
}
