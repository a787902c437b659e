#pragma once

#include <string_view>
#include <vector>

#include "combat/battle/battle_room_info.h"
#include "engine/core/random.h"

/// The draws and texts by which a stage row becomes rooms and waves. A weight map is a record's list of entries, each
/// a key with its chance in percent.
namespace StageDraws {

/// The first key at which the running sum of the weights reaches `roll`; 0 when it never does.
int KeyForRoll(const auto& weights, int roll) {
    int sum = 0;
    for (const auto& entry : weights) {
        sum += entry.value();
        if (sum >= roll) return entry.key();
    }
    return 0;
}

int GetRandomValue(const auto& weights) {
    return KeyForRoll(weights, engine::Random::Range(1, 101));
}

std::vector<int> GetRandomValues(const auto& weights, int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(GetRandomValue(weights));
    return keys;
}

/// From `least` up to, but without, `bound`; `least` when that leaves nothing.
int RandomCount(int least, int bound);

/// So many picks, which may repeat. An empty list to pick from is logged and gives none.
std::vector<int> GetRoomList(int maxRoomCount, const std::vector<int>& rooms);
/// Inserts each of `list` at a random place below `rangeCount`.
void RandomInsert(std::vector<int>& mainList, const std::vector<int>& list, int rangeCount);
/// The ids of the stage's rooms in walking order: award rooms among the common ones, and the boss last.
std::vector<int> DrawRoomIds(const kestrix::data::StageData& stage);

/// The waves of one room of a plan like "101;102&103|104": rooms, waves and ids. What is malformed is logged and
/// skipped.
RoomWaves ReadAssignedWaves(std::string_view plan, int roomIndex);

}  // namespace StageDraws
