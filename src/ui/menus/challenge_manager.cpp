/*
 * Sorts the challenge rows into two maps by the game type of their level record, on first use, and
 * answers lookups from them. The maps hold plain pointers to rows that the data tables own, so
 * `InitChallengeData` has to run again whenever those rows are replaced.
 */
#include "ui/menus/challenge_manager.h"

#include "data/data_service.h"
#include "data/records/Levels.pb.h"
#include "data/records/table_rows.h"
#include "engine/core/log.h"

namespace data = kestrix::data;

ChallengeManager& ChallengeManager::instance() {
    static ChallengeManager manager;
    return manager;
}

void ChallengeManager::EnsureData() {
    if (!initialized) InitChallengeData();
}

void ChallengeManager::InitChallengeData() {
    initialized = true;
    commonChallengeData.clear();
    practiceChallengeData.clear();
    auto& tables = kestrix::DataService::Instance();
    for (const auto& [id, row] : tables.challengeDataCfgs()) {
        const data::Level* level = tables.levels().Find(id);
        // The combat stages' shared rows have no level record.
        if (!level) continue;
        // Despite the names, `practiceChallengeData` gets the `CS` levels, and the
        // `PracticeLevels` family reads `commonChallengeData`, where every other game type lands.
        auto& kind = level->gametype() == data::CS ? practiceChallengeData : commonChallengeData;
        // Of two rows with the same place in one map, the later one wins.
        kind[level->realid()] = row.get();
    }
}

// An empty table gives 0 and a log entry, which tells it apart from a single unknown id.
int ChallengeManager::GetRealID(int levelId) {
    auto& levels = kestrix::DataService::Instance().levels();
    if (levels.empty()) {
        engine::Log::Error("===== Initialization failed====");
        return 0;
    }
    const data::Level* level = levels.Find(levelId);
    return level ? level->realid() : levelId;
}

int ChallengeManager::GetGameType(int levelId) {
    const data::Level* level = kestrix::DataService::Instance().levels().Find(levelId);
    return level ? static_cast<int>(level->gametype()) : static_cast<int>(data::Common);
}

std::vector<const ProChallengeData*> ChallengeManager::PracticeLevels() {
    EnsureData();
    std::vector<const ProChallengeData*> levels;
    for (const auto& [place, row] : commonChallengeData) levels.push_back(row);
    return levels;
}

const ProChallengeData* ChallengeManager::PracticeLevel(int place) {
    EnsureData();
    const auto found = commonChallengeData.find(place);
    return found != commonChallengeData.end() ? found->second : nullptr;
}

int ChallengeManager::LastPracticeLevel() {
    EnsureData();
    // The map is ordered by place, so its last entry is the furthest level; the result is that
    // level's id, not its place.
    return commonChallengeData.empty() ? 0 : commonChallengeData.rbegin()->second->ID;
}
