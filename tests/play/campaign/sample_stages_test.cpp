#include <gtest/gtest.h>

#include "support/game/campaigner.h"

namespace {

using support::Campaigner;
using support::Json;

struct Sample {
    const char* name;
    int stage;
    /// Fully upgraded, and so a little better than what a player has by then.
    int gun;
};

constexpr Sample kSamples[] = {
    {"NecropolisGold", 3, 41}, {"JungleBoss", 15, 45},   {"FrostUnlimitedFirepower", 26, 42},
    {"GraveCommon", 32, 35},   {"ForgeShotgun", 41, 50}, {"ForgeLastBoss", 50, 51},
};

class SampleStage : public testing::TestWithParam<Sample> {};

INSTANTIATE_TEST_SUITE_P(Campaign, SampleStage, testing::ValuesIn(kSamples),
                         [](const auto& info) { return info.param.name; });

TEST_P(SampleStage, IsPlayedFromTheMapToItsResult) {
    constexpr int kBeyondTheLadder = 14;
    const Sample& sample = GetParam();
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
