/*
 * Turns a stage row into the list of rooms to walk, and a plan text into the waves of one room.
 * DrawRoomIds draws common, award and boss ids separately through GetRoomList and then merges
 * them, so the order of its steps decides where each kind can stand. ReadAssignedWaves splits by
 * room and by wave, and leaves the ids to ReadWave.
 */
#include "combat/battle/stage_draws.h"

#include <algorithm>

#include "data/records/Stages.pb.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

using engine::Log;
using engine::Random;

namespace StageDraws {
namespace {

std::vector<int> ToList(const auto& ids) {
    return {ids.begin(), ids.end()};
}

std::vector<int> ReadWave(std::string_view wave) {
    std::vector<int> ids;
    for (const std::string& entry : engine::Split(wave, ';')) {
        // Text that is no number becomes 0, so it is dropped in the same way as an id of 0 or
        // less.
        const int id = engine::ParseInt(entry).value_or(0);
        if (id > 0) {
            ids.push_back(id);
        } else if (entry.empty()) {
            Log::Error("battleRoomManager GetAssignEnemy enemy string is null");
        } else {
            Log::Error("battleRoomManager GetAssignEnemy enemy is not int");
        }
    }
    return ids;
}

}  // namespace

int RandomCount(int least, int bound) {
    // Equal or reversed bounds never reach the generator: 3 and 3 give 3, while 3 and 5 give 3 or
    // 4.
    return least < bound ? Random::Range(least, bound) : least;
}

std::vector<int> GetRoomList(int maxRoomCount, const std::vector<int>& rooms) {
    if (maxRoomCount > 0 && rooms.empty()) {
        Log::Error("a stage asks for {} rooms of a kind of which it lists none", maxRoomCount);
        return {};
    }
    std::vector<int> picks;
    for (int i = 0; i < maxRoomCount; ++i) picks.push_back(Random::Pick(rooms));
    return picks;
}

void RandomInsert(std::vector<int>& mainList, const std::vector<int>& list, int rangeCount) {
    for (const int room : list) {
        // The clamp keeps the iterator within the list when rangeCount exceeds its size. With 3
        // common rooms and a range of 4, the places are 0 to 3, and 3 appends.
        const int place = std::min(RandomCount(0, rangeCount), static_cast<int>(mainList.size()));
        mainList.insert(mainList.begin() + place, room);
    }
}

std::vector<int> DrawRoomIds(const kestrix::data::StageData& stage) {
    std::vector<int> rooms = GetRoomList(stage.commonroomcount(), ToList(stage.commonrooms()));
    const std::vector<int> awards = GetRoomList(stage.awardroomcount(), ToList(stage.awardrooms()));
    const std::vector<int> bosses = GetRoomList(stage.bossroomcount(), ToList(stage.bossrooms()));

    // An award room may come right before the boss, but does not end a stage.
    const int commonCount = static_cast<int>(rooms.size());
    RandomInsert(rooms, awards, bosses.empty() ? commonCount : commonCount + 1);
    // However many boss rooms were drawn, the first alone is walked.
    if (!bosses.empty()) rooms.push_back(bosses.front());
    return rooms;
}

RoomWaves ReadAssignedWaves(std::string_view plan, int roomIndex) {
    const std::vector<std::string> rooms = engine::Split(plan, '|');
    // A room beyond the end of the plan has no assigned waves, which is not logged.
    if (roomIndex >= std::ssize(rooms)) return {};
    if (rooms[roomIndex].empty()) {
        Log::Error("battleRoomManager GetAssignEnemy room string is null");
        return {};
    }

    RoomWaves waves;
    int index = 0;
    for (const std::string& wave : engine::Split(rooms[roomIndex], '&')) {
        if (wave.empty()) {
            Log::Error("battleRoomManager GetAssignEnemy wave string is null");
        } else {
            waves[index] = ReadWave(wave);
        }
        // An empty wave still uses up its number, so the waves after it keep their own index.
        ++index;
    }
    return waves;
}

}  // namespace StageDraws
