// The whole campaign, played by the bot from an empty data folder. When this fails, tune the content, not the bot.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/game/campaigner.h"

namespace {

using support::Campaigner;

constexpr int kStages = 50;
constexpr int kEasyStages = 5;
constexpr int kMostAttempts = 5;
constexpr int kMostBattles = 100;

/// The battles of each stage that was tried.
using Record = std::vector<std::vector<Campaigner::Battle>>;

/// Time, wounds and life are those of the last attempt; purchases and coins, of all.
void Print(const std::vector<Campaigner::Battle>& attempts) {
    int purchases = 0, coins = 0;
    for (const auto& battle : attempts) {
        purchases += battle.purchases;
        coins += battle.coins;
    }
    const auto& last = attempts.back();
    fmt::print("{:5} {:8} {:7.0f} {:6} {:4} {:7} {:6}  {}{}\n", last.stage, attempts.size(), last.seconds, last.wounds,
               last.life, coins, purchases, last.gun, last.won ? "" : " (not won)");
    std::fflush(stdout);
}

/// Ends with the last stage, or with one that is not won in `kMostAttempts`.
Record Play(std::uint64_t seed, Campaigner::Spending spending) {
    support::Driver game({.seed = seed});
    Campaigner player(game, spending);
    Record record;

    fmt::print("stage attempts seconds wounds life   coins bought  gun\n");
    do {
        auto& attempts = record.emplace_back();
        do {
            attempts.push_back(player.FightNext());
        } while (!attempts.back().won && std::ssize(attempts) < kMostAttempts);
        Print(attempts);
    } while (record.back().back().won && std::ssize(record) < kStages);

    EXPECT_EQ(record.back().back().errors, 0);
    return record;
}

class Campaign : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Seed, Campaign, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST_P(Campaign, IsFinishedWithWhatItPays) {
    const Record record = Play(GetParam(), Campaigner::Spending::Everything);

    int battles = 0, withPurchase = 0;
    for (const auto& attempts : record) {
        const int stage = attempts.back().stage;
        EXPECT_TRUE(attempts.back().won) << "stage " << stage;
        EXPECT_TRUE(stage > kEasyStages || attempts.size() == 1) << "stage " << stage << " should be won at once";
        for (const auto& battle : attempts) {
            ++battles;
            withPurchase += battle.purchases > 0;
        }
    }
    fmt::print("{} battles, {} of them after a purchase\n", battles, withPurchase);
    EXPECT_LE(battles, kMostBattles);
    EXPECT_GE(withPurchase, battles * 4 / 5);
}

TEST(Miser, IsStoppedBeforeStageFifteen) {
    EXPECT_LT(Play(1, Campaigner::Spending::Nothing).size(), 15u);
}

}  // namespace
