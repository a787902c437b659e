/*
 * Checks the scoring arithmetic behind a practice round: condition text to medal thresholds, a
 * shot's ring scores to a total, a score to a medal, and a shot to its spoken announcement. The
 * tests share no state and call the rules directly with plain values. Each test is a table of
 * inputs and expected results walked by one loop.
 */
#include <gtest/gtest.h>

#include "gameplay/shooting/shoot_data.h"
#include "target_practice/battle/practice_rules.h"

namespace {

using PracticeRules::Voice;

// The first part gives copper and the last gives gold, so a lone "7" sets both and leaves silver
// at 0. An unreadable part becomes 0 without shifting those after it: "5#x#9" still reads gold as
// 9.
TEST(PracticeRules, ReadTheMedalsFromTheConditionAndCountAMalformedPartAsNothing) {
    const struct {
        const char* condition;
        int copper, silver, gold;
    } cases[] = {
        {"10#20#30", 10, 20, 30},
        {"5#x#9", 5, 0, 9},
        {"7", 7, 0, 7},
        {"", 0, 0, 0},
    };
    for (const auto& each : cases) {
        const PracticeRules::Thresholds read = PracticeRules::ParseCondition(each.condition);
        EXPECT_EQ(read.copper, each.copper) << each.condition;
        EXPECT_EQ(read.silver, each.silver) << each.condition;
        EXPECT_EQ(read.gold, each.gold) << each.condition;
    }
}

// The results field counts misses too, while hits counts only scores above zero: 8 and -1 give two
// results, one hit and a total of 8, not 7.
TEST(PracticeRules, AddUpOnlyThePositiveRingsOfAShot) {
    const auto results = [](std::initializer_list<int> scores) {
        std::vector<ShootResult> list;
        for (const int score : scores) {
            ShootResult result;
            result.hitScore = score;
            list.push_back(result);
        }
        return list;
    };
    const struct {
        std::vector<ShootResult> results;
        int total, hits;
    } cases[] = {
        {results({}), 0, 0},      {results({-1}), 0, 0},   {results({0}), 0, 0},
        {results({8, -1}), 8, 1}, {results({0, 8}), 8, 1}, {results({10, 9, 7}), 26, 3},
    };
    for (const auto& each : cases) {
        const PracticeRules::ShotScore score = PracticeRules::ScoreShot(each.results);
        EXPECT_EQ(score.results, static_cast<int>(each.results.size()));
        EXPECT_EQ(score.total, each.total);
        EXPECT_EQ(score.hits, each.hits);
    }
}

// Thresholds are inclusive, so 20 is already silver. Failure outranks the score: 35 is past gold
// yet gives Fail. A level passed with 0 points still earns copper, although the copper threshold
// is 10.
TEST(PracticeRules, GiveAFailedLevelNoMedalAndAnyOtherAtLeastCopper) {
    const PracticeRules::Thresholds medals{10, 20, 30};
    const struct {
        int score;
        bool failed;
        ShootPhase medal;
    } cases[] = {
        {35, true, ShootPhase::Fail},    {0, false, ShootPhase::Copper},  {10, false, ShootPhase::Copper},
        {20, false, ShootPhase::Silver}, {29, false, ShootPhase::Silver}, {30, false, ShootPhase::Gold},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(PracticeRules::MedalFor(each.score, medals, each.failed), each.medal) << each.score;
    }
}

// With one target hit, the number spoken is first when there is a shot and multiTarget is off,
// otherwise total; so first 0 with total 8 says 8. From two hits on, the number of hits picks the
// voice and score stays 0.
TEST(PracticeRules, AnnounceASingleRingByItsScoreAndSeveralTargetsByTheirNumber) {
    const struct {
        bool hasShot, multiTarget;
        int first, hitted, total;
        bool point;
        Voice voice;
        int score;
    } cases[] = {
        {true, false, -1, 0, -1, false, Voice::None, 0},    // a miss
        {true, false, 0, 0, 0, false, Voice::None, 0},      // no rings
        {true, false, 10, 1, 10, false, Voice::Score, 10},  // one of the two tables
        {true, false, 10, 1, 10, true, Voice::PointScore, 10},
        {true, false, 17, 1, 17, false, Voice::None, 0},  // beyond the voices
        {true, true, 0, 1, 8, false, Voice::Score, 8},    // the first object had no rings
        {false, false, 0, 1, 6, false, Voice::Score, 6},
        {true, false, 9, 2, 18, false, Voice::TwoHits, 0},
        {true, false, 9, 3, 25, false, Voice::ThreeHits, 0},
        {true, false, 9, 5, 40, false, Voice::ManyHits, 0},
    };
    for (const auto& each : cases) {
        const PracticeRules::Announcement said =
            PracticeRules::Announce(each.hasShot, each.multiTarget, each.first, each.hitted, each.total, each.point);
        EXPECT_EQ(said.voice, each.voice) << each.first << " " << each.hitted;
        EXPECT_EQ(said.score, each.score) << each.first << " " << each.hitted;
    }
}

}  // namespace
