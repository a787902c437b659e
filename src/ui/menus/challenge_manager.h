#pragma once

#include <map>
#include <vector>

struct ProChallengeData;

/// The level table sorted by game type: the target-practice levels (game type Common) and those of combat, each by
/// the level's `RealID`, its place on the map. A row without a level record is neither.
class ChallengeManager {
public:
    static ChallengeManager& instance();

    /// Reads the tables again.
    void InitChallengeData();
    /// The level's place among its kind; the id itself for a row without a level record.
    int GetRealID(int levelId);
    /// Common for a row without a level record.
    int GetGameType(int levelId);

    /// The target-practice levels, by their place.
    std::vector<const ProChallengeData*> PracticeLevels();
    /// The target-practice level at that place on the map; null where there is none.
    const ProChallengeData* PracticeLevel(int place);
    /// The id of the last of them; 0 without any.
    int LastPracticeLevel();

    std::map<int, const ProChallengeData*> commonChallengeData;
    std::map<int, const ProChallengeData*> practiceChallengeData;

private:
    void EnsureData();

    bool initialized = false;
};
