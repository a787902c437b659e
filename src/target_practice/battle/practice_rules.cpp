#include "target_practice/battle/practice_rules.h"

#include "engine/core/text.h"
#include "gameplay/shooting/shoot_data.h"

namespace PracticeRules {

namespace {

constexpr int kHighestVoicedScore = 16;

}  // namespace

Thresholds ParseCondition(std::string_view condition) {
    const std::vector<std::string> parts = engine::Split(condition, '#');
    const auto part = [&parts](std::size_t index) {
        return index < parts.size() ? engine::ParseInt(parts[index]).value_or(0) : 0;
    };
    // The round rules read the last part as gold, however many there are.
    return {part(0), part(1), parts.empty() ? 0 : part(parts.size() - 1)};
}

ShotScore ScoreShot(const std::vector<ShootResult>& results) {
    ShotScore score{.results = static_cast<int>(results.size())};
    for (const ShootResult& result : results) {
        if (result.hitScore <= 0) continue;
        score.total += result.hitScore;
        ++score.hits;
    }
    return score;
}

ShootPhase MedalFor(int score, const Thresholds& thresholds, bool failed) {
    if (failed) return ShootPhase::Fail;
    if (score >= thresholds.gold) return ShootPhase::Gold;
    // A level that ends unfailed below copper has had its targets cleared: that is worth the first medal.
    return score >= thresholds.silver ? ShootPhase::Silver : ShootPhase::Copper;
}

Announcement Announce(bool hasShot, bool multiTarget, int firstResultScore, int numberOfHitted, int totalScore,
                      bool pickPointVoice) {
    if (numberOfHitted >= 2) {
        if (numberOfHitted == 2) return {Voice::TwoHits};
        return {numberOfHitted == 3 ? Voice::ThreeHits : Voice::ManyHits};
    }
    const int index = hasShot && !multiTarget ? firstResultScore : totalScore;
    if (index <= 0 || index > kHighestVoicedScore) return {};
    return {pickPointVoice ? Voice::PointScore : Voice::Score, index};
}

}  // namespace PracticeRules
