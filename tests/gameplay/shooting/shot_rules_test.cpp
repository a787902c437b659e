/*
 * Checks the arithmetic behind a shot without loading a scene: the pieces of a bullet's path,
 * burst timing, pellets, lobs, recoil, finger areas, aim curves, wind and the running statistic.
 * Time is fed in by hand in steps of a sixtieth of a second, which makes the results of the timed
 * rules exact step numbers. Several rules keep state from call to call, so the order of the inputs
 * in their tables is part of the test.
 */
#include "gameplay/shooting/shot_rules.h"

#include <gtest/gtest.h>

#include "data/profile/battle_enums.h"
#include "data/records/table_rows.h"
#include "gameplay/shooting/aim_curves.h"
#include "gameplay/shooting/aim_polygon.h"
#include "gameplay/shooting/recoil.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/statistic.h"
#include "gameplay/shooting/wind_manager.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60;

TEST(PathSegment, PiecesJoinAndTheLastReachesPastTheAimPoint) {
    const Vec3 start{0, 5, 0}, end{0, 5, 100};
    const PathSegment tenth = PathSegment::Of(start, end, 0.1f, 9, 50);
    const PathSegment eleventh = PathSegment::Of(start, end, 0.1f, 10, 50);

    EXPECT_NEAR(tenth.to.z, eleventh.from.z, 1e-4f);
    // The whole 100 units take 0.1 seconds, so depth 21 is reached at 0.021. The time counts from
    // the start of the path, not of the piece.
    EXPECT_NEAR(eleventh.TimeAt({0, 5, 21}), 0.021f, 1e-6f);
    EXPECT_NEAR(PathSegment::Of(start, end, 0.1f, 49, 50).to.z, 101.01f, 1e-3f);
    // A path without length or duration must give 0 and not the result of a division by zero.
    EXPECT_EQ(PathSegment::Of(start, start, 0, 0, 1).TimeAt(start), 0);
}

TEST(Burst, FiresItsRoundsInQuickSuccessionAndThenPauses) {
    const struct {
        Burst::Pattern pattern;
        // Waits round up to whole steps: 0.14 s is 8.4 steps and becomes 9, 0.49 s is 29.4 and
        // becomes 30. Three rounds thus fall on 0, 9 and 18, and the next burst starts at 18 + 30
        // = 48.
        std::vector<int> steps;
    } cases[] = {
        {{3, 0.14f, 0.49f}, {0, 9, 18, 48, 57}},
        {{1, 0.14f, 0.49f}, {0, 30}},
    };
    for (const auto& [pattern, expected] : cases) {
        Burst burst;
        std::vector<int> steps;
        for (int step = 0; step < 60; ++step) {
            // Asking also passes the time on, so it has to happen once in every step, whether or
            // not a round is fired.
            if (!burst.Due(kStep)) continue;
            burst.Fired(pattern);
            steps.push_back(step);
        }
        EXPECT_EQ(steps, expected);
    }
}

TEST(ShotRules, PelletsLieOnThreeRingsAndShareTwiceTheDamage) {
    const Vec3 center{1, 2, 3};
    int perRing[3] = {};
    for (const Vec3 point : ShotRules::RandomLaunchPoint(center)) {
        ASSERT_EQ(point.z, center.z);
        // Guards the array below as well: a distance of 0.3 or more would count outside its three
        // places.
        ASSERT_LT(Distance(point, center), 0.3f);
        ++perRing[static_cast<int>(Distance(point, center) * 10)];
    }
    EXPECT_EQ(std::vector(perRing, perRing + 3), (std::vector{8, 7, 9}));
    // The 24 pellets share double the damage, rounded up: 200 / 24 is 8.33 and gives 9, while 192
    // / 24 is exactly 8.
    EXPECT_EQ(ShotRules::PelletDamage(100), 9);
    EXPECT_EQ(ShotRules::PelletDamage(96), 8);
}

TEST(ShotRules, ALobRisesWithDepthAndNeverSinks) {
    EXPECT_NEAR(ShotRules::ControlPoint({}, {0, 0, 160}, true, 160).y, 8, 1e-4f);
    // A short lob is held at the height of the straight line instead of dipping below it.
    EXPECT_EQ(ShotRules::ControlPoint({}, {0, 0, 20}, true, 20).y, 0);
    EXPECT_EQ(ShotRules::ControlPoint({}, {0, 0, 160}, false, 160), (Vec3{0, 0, 80}));
}

TEST(ShotRules, TheGoldScoreIsTheLastNumberOfACondition) {
    EXPECT_EQ(ShotRules::GoldScore("10#20#30"), 30);
    EXPECT_EQ(ShotRules::GoldScore("7"), 7);
    // A last part that is absent or not wholly a number gives no score at all, even when good
    // numbers come before it.
    for (const char* condition : {"", "10#", "10#2x"}) EXPECT_FALSE(ShotRules::GoldScore(condition)) << condition;
}

TEST(Recoil, ClimbsAndComesToRestByItself) {
    const auto climb = [](float seconds) {
        Recoil recoil;
        recoil.Tune({0, 1}, seconds);
        recoil.Start();
        float pitch = 0;
        // Sixty steps make one second, twice the longest climb tried, so the velocity must be
        // exactly zero by then.
        for (int step = 0; step < 60; ++step) {
            recoil.Advance(kStep);
            pitch += recoil.Velocity().x;
        }
        EXPECT_EQ(recoil.Velocity(), kZero);
        // Looking up is a negative pitch; the sign is turned so that a climb reads as positive.
        return -pitch;
    };
    EXPECT_NEAR(climb(0.5f), 3.5f, 0.5f);
    EXPECT_EQ(climb(0), 0);
}

TEST(AimPolygon, AFingerCountsFromTheInnerOutlineUntilItLeavesTheOuter) {
    const Vec2 inner{-0.25f, 0.2f}, between{0.3f, -0.1f}, outside{1, 0};
    AimPolygon area(0.1f, Hand::RightHand);

    std::vector<int> answers;
    // The same point is answered by history: 0 before the inner outline was touched, 2 after it,
    // and 0 again once the finger has been outside.
    for (const Vec2 point : {between, inner, between, outside, between}) answers.push_back(area.inPolygon(point));
    EXPECT_EQ(answers, (std::vector{0, 1, 2, 0, 0}));

    area.OnHandLikeChanged(Hand::LeftHand);
    // Changing hands mirrors the outlines sideways, so the old inner point no longer counts and
    // its mirror image does.
    EXPECT_EQ(area.inPolygon(inner), 0);
    EXPECT_EQ(area.inPolygon({-inner.x, inner.y}), 1);
}

#ifndef DEBUG
TEST(AimPolygon, DrawsItsOutlinesInDevelopmentBuildsOnly) {
    // Drawing would need a scene and the package's line template, which this test has neither of.
    EXPECT_NO_THROW(AimPolygon(0.1f, Hand::RightHand).drawPolygon({0, 0, 10}));
}
#endif

TEST(AimCurves, RiseBetweenTheirLimits) {
    const struct {
        AimParamType type;
        float distance, ratio;
    } cases[] = {
        {AimParamType::Linear, 1, 2},
        {AimParamType::Linear, 4, 4},
        {AimParamType::Linear, 9, 6},
        {AimParamType::InOutCubic, 1.5f, 2.25f},
        {AimParamType::InOutCubic, 4.5f, 5.75f},
        {AimParamType::InOutCubic, 9, 6},
    };
    for (const auto& [type, distance, ratio] : cases) {
        EXPECT_FLOAT_EQ(AimParamMgr::getParam(type)->getRadio(2, 6, 3, 2, distance), ratio) << distance;
    }
}

TEST(Wind, ARoundAskedBeforeTheLevelDrewItsNumbersStillGetsItsWind) {
    WindManager& wind = WindManager::Instance();
    ProRoundFactorGCfg calm, breezy;
    breezy.MinWindPower = 10;
    breezy.MaxWindPower = 20;

    wind.CalcWind(calm);
    EXPECT_EQ(wind.realWind(), kZero);
    EXPECT_EQ(WindManager::getWindPower(wind.getActivatedWind()), WindPower::None);

    ASSERT_NO_THROW(wind.CalcWind(breezy));
    const float strength = wind.realWind().Length();
    // Power is scaled by 0.005, so 10 to 20 becomes 0.05 to 0.1. The small slack absorbs rounding
    // in the length.
    EXPECT_GE(strength, 10 * 0.005f - 1e-5f);
    EXPECT_LT(strength, 20 * 0.005f);
    EXPECT_EQ(wind.realWind().z, 0);
}

TEST(Statistic, TheComboCountsTensUntilAShotHitsTwice) {
    const struct {
        std::vector<int> scores;
        int combo;
        bool multiTarget;
    } shots[] = {
        {{10}, 1, false}, {{11}, 2, false},   {{9}, 0, false}, {{10}, 1, false}, {{}, 0, false},
        {{10}, 1, false}, {{3, 10}, 1, true}, {{10}, 1, true}, {{}, 1, true},
    };
    Statistic statistic;
    EXPECT_FALSE(statistic.getCurRound());
    for (const auto& [scores, combo, multiTarget] : shots) {
        const auto shot = std::make_shared<ShootData>();
        for (const int score : scores) shot->listResults.emplace_back().hitScore = score;
        statistic.addRound(shot);

        EXPECT_EQ(statistic.getCurRound(), shot);
        EXPECT_EQ(statistic.x10Combo, combo);
        EXPECT_EQ(statistic.multiTarget, multiTarget);
    }
}

}  // namespace
