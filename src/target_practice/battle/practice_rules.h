#pragma once

#include <string_view>
#include <vector>

#include "data/profile/battle_enums.h"

struct ShootResult;

/// The arithmetic of a target-practice level, without a scene.
namespace PracticeRules {

/// The scores of a level's medals, from its condition "copper#silver#gold". A part that does not parse counts as 0.
struct Thresholds {
    int copper = 0;
    int silver = 0;
    int gold = 0;
};
Thresholds ParseCondition(std::string_view condition);

/// What one shot adds. `results` counts every object that the flight met, misses included.
struct ShotScore {
    int results = 0;
    /// The positive ring scores added up, and how many there were.
    int total = 0;
    int hits = 0;
};
ShotScore ScoreShot(const std::vector<ShootResult>& results);

/// The medal that a finished level earns. A failed level earns none, whatever its score; any other at least copper.
ShootPhase MedalFor(int score, const Thresholds& thresholds, bool failed);

/// The voice table that announces a shot, 0 for none; `multiTarget` is the recorder's flag that a shot met two or
/// more objects.
enum class Voice { None, Score, PointScore, TwoHits, ThreeHits, ManyHits };
struct Announcement {
    Voice voice = Voice::None;
    /// The score that the voice names, for the first two voices.
    int score = 0;
};
/// `firstResultScore` is the first result's score of the last shot, when there is a shot; `pickPointVoice` is the coin
/// that picks one of the two voice tables.
Announcement Announce(bool hasShot, bool multiTarget, int firstResultScore, int numberOfHitted, int totalScore,
                      bool pickPointVoice);

}  // namespace PracticeRules
