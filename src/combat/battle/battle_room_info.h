#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"

class EnemyPathfinding;

namespace kestrix::data {
class RoomData;
class StageData;
}  // namespace kestrix::data

/// The target ids of each wave, by wave index.
using RoomWaves = std::map<int, std::vector<int>>;
/// A room's paths by path type.
using PathTable = std::map<int, std::vector<engine::Ref<EnemyPathfinding>>>;

/// One room of a drawn stage, with its waves.
class BattleRoomInfo {
public:
    explicit BattleRoomInfo(const kestrix::data::RoomData* row) : roomData(row) {}

    /// Draws the waves that the room's type calls for. `index` is the room's place in the stage.
    void GetEnemyByType(const kestrix::data::StageData& stageData, int waveEnemyCount, int index);
    /// Takes the waves from the stage's fixed plan. `index` counts common rooms only.
    void GetAssignEnemy(const kestrix::data::StageData& stageData, int index);

    const RoomWaves& GetAllWaveEnemys() const { return mAllWaveEnemys; }
    /// Empty for an unknown wave.
    std::vector<int> GetTargets(int waveIndex) const;
    /// The highest wave index; 0 without waves.
    int GetMaxRound() const;

    /// Notes for each wave and door how long the slowest monster takes to pass it.
    void MatchPathForEnemy(const PathTable& paths);
    /// `doorID` is the door's instance id. 0 when unknown.
    float GetDoorDuring(int round, int doorID) const;

    const kestrix::data::RoomData* roomData;

private:
    void GetEnemy(const auto& weights, int waves, int waveEnemyCount, int index);

    RoomWaves mAllWaveEnemys;
    std::map<int, std::map<int, float>> mAllWaveDoorTimes;
};
