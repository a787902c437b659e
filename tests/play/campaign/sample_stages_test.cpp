/*
 * Plays a handful of campaign stages, each reached through a written save instead of by playing up
 * to it. A table row becomes one test: it writes the save, starts the game on that folder, has the
 * campaigner fight the next battle without spending, and checks the stage, the win, the coins and
 * the errors.
 */
#include <gtest/gtest.h>

#include "support/game/campaigner.h"

namespace {

using support::Campaigner;
using support::Json;

struct Sample {
    const char* name;
    int stage;
    /// Fully upgraded, and better than what a player has by then: no run of bad luck loses the stage.
    int gun;
};

constexpr Sample kSamples[] = {
    {"NecropolisGold", 3, 41}, {"JungleBoss", 15, 47},   {"FrostUnlimitedFirepower", 26, 42},
    {"GraveCommon", 32, 48},   {"ForgeShotgun", 41, 50}, {"ForgeBoss", 45, 51},
};

class SampleStage : public testing::TestWithParam<Sample> {};

INSTANTIATE_TEST_SUITE_P(Campaign, SampleStage, testing::ValuesIn(kSamples),
                         [](const auto& info) { return info.param.name; });

TEST_P(SampleStage, IsPlayedFromTheMapToItsResult) {
    constexpr int kBeyondTheLadder = 14;
    const Sample& sample = GetParam();
    // The campaigner fights the stage after maxLevel, so the sample for stage 3 saves 2.
    const Json player = {
        {"maxLevel", sample.stage - 1}, {"weaponInUse", sample.gun}, {"updateOrderId", kBeyondTheLadder}};
    support::TempFolder data;
    data.Write("NudraData.bin", Json{{"SaveVO", player}, {"GlobalConfig", {{"isLogined", true}}}}.dump());

    support::Driver game({.dataFolder = data.Path()});
    const Campaigner::Battle battle = Campaigner(game, Campaigner::Spending::Nothing).FightNext();
    EXPECT_EQ(battle.stage, sample.stage);
    EXPECT_TRUE(battle.won);
    EXPECT_GT(battle.coins, 0);
    EXPECT_EQ(battle.errors, 0);
}

}  // namespace
