/*
 * Decides which enemies each wave of a room holds and how long each door is in use during a wave.
 * Waves are filled first, by drawing or from the stage's assigned list, and the door times are
 * then worked out from them and the paths. Both tables are keyed by the wave's index, counted from
 * 0 for drawn waves.
 */
#include "gameplay/battle/battle_room_info.h"

#include <algorithm>

#include "data/records/Stages.pb.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/battle_room_door_ctrl.h"
#include "gameplay/battle/stage_draws.h"
#include "gameplay/monsters/enemy_pathfinding.h"

using StageDraws::GetRandomValue;

// Writes wave by wave into the table without clearing it. A common room gets a drawn number of
// waves of `waveEnemyCount` draws each; boss and award rooms get a single enemy in wave 0.
void BattleRoomInfo::GetEnemyByType(const kestrix::data::StageData& stageData, int waveEnemyCount, int index) {
    switch (roomData->roomtype()) {
        case kestrix::data::CommonRoom: {
            const int waves = GetRandomValue(stageData.commonenemywaves());
            for (int wave = 0; wave < waves; ++wave) {
                mAllWaveEnemys[wave] = StageDraws::GetRandomValues(stageData.commonenemys(), waveEnemyCount);
            }
            break;
        }
        case kestrix::data::BossRoom: mAllWaveEnemys[0] = {GetRandomValue(stageData.bossenemys())}; break;
        case kestrix::data::AwardRoom: {
            // A stage that opens with an award always offers the first figure.
            const auto& figures = stageData.awardenemys();
            mAllWaveEnemys[0] = {index == 0 && !figures.empty() ? figures[0].key() : GetRandomValue(figures)};
            break;
        }
        default: break;
    }
}

// Replaces the whole table, unlike the draw by room type.
void BattleRoomInfo::GetAssignEnemy(const kestrix::data::StageData& stageData, int index) {
    mAllWaveEnemys = StageDraws::ReadAssignedWaves(stageData.assignenemys(), index);
}

std::vector<int> BattleRoomInfo::GetTargets(int waveIndex) const {
    const auto wave = mAllWaveEnemys.find(waveIndex);
    return wave == mAllWaveEnemys.end() ? std::vector<int>() : wave->second;
}

// Returns the highest wave index and not a count: waves 0, 1 and 2 give 2. A single wave 0 and an
// empty table both give 0.
int BattleRoomInfo::GetMaxRound() const {
    return mAllWaveEnemys.empty() ? 0 : mAllWaveEnemys.rbegin()->first;
}

// Needs the waves to be filled already. For each wave a door keeps its slowest path: two paths
// through it of 1.5 and 2.25 give 2.25. Without paths the earlier times stay.
void BattleRoomInfo::MatchPathForEnemy(const PathTable& paths) {
    if (paths.empty()) return;

    mAllWaveDoorTimes.clear();
    for (const auto& [wave, monsters] : mAllWaveEnemys) {
        for (const auto& [type, pathsOfType] : paths) {
            for (const auto& path : pathsOfType) {
                if (!path->roomDoor) continue;
                float& slowest = mAllWaveDoorTimes[wave][path->roomDoor->InstanceId()];
                slowest = std::max(slowest, path->GetMoveTime(wave));
            }
        }
    }
}

// An unknown wave or door gives 0, the same as a door that takes no time.
float BattleRoomInfo::GetDoorDuring(int round, int doorID) const {
    const auto wave = mAllWaveDoorTimes.find(round);
    return wave != mAllWaveDoorTimes.end() && wave->second.contains(doorID) ? wave->second.at(doorID) : 0;
}
