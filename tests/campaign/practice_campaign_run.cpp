// The target-practice levels, played in order by the bot from an empty data folder. When this fails, tune the
// content, not the bot.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "campaign/run_options.h"
#include "support/game/practice_campaigner.h"
#include "support/game/shipped_tables.h"

namespace {

using support::PracticeCampaigner;

constexpr int kMostAttempts = 3;
/// Of the levels, those that take a second try: a few, and never more than a full meter of stamina pays for in one
/// sitting, so that a player who watches no video never waits for it.
constexpr int kFewestRetried = 3;
constexpr int kMostRetried = 5;
/// A first weapon is bought from what the levels and gifts paid by this level.
constexpr int kFirstPurchaseBy = 22;

/// The attempts of each level that was tried.
using Record = std::vector<std::vector<PracticeCampaigner::Attempt>>;

/// Score and time are those of the last attempt; purchases, advertisements, dollars and the minutes waited for
/// stamina, of all.
void Print(const std::vector<PracticeCampaigner::Attempt>& attempts) {
    int purchases = 0, dollars = 0, ads = 0, waited = 0;
    for (const auto& attempt : attempts) {
        purchases += attempt.purchases;
        dollars += attempt.dollars;
        ads += attempt.ads;
        waited += attempt.waited;
    }
    const auto& last = attempts.back();
    fmt::print("{:5} {:8} {:5} {:7.0f} {:7} {:7} {:6} {:7} {:6} {:3}  {}{}\n", last.level, attempts.size(), last.score,
               last.seconds, dollars, last.dollarsLeft, purchases, last.stamina, waited, ads,
               last.weapon.empty() ? "-" : last.weapon, last.won ? "" : " (not won)");
    std::fflush(stdout);
}

/// Ends with the last level, or with one that is not won in `kMostAttempts`.
Record Play(std::uint64_t seed, PracticeCampaigner::Ads ads) {
    support::Driver game({.seed = seed, .moreArguments = {"--practice"}});
    PracticeCampaigner player(game, ads);
    Record record;

    fmt::print("{}, seed {}\n", ads == PracticeCampaigner::Ads::Every ? "Every advertisement" : "No advertisements",
               seed);
    fmt::print("level attempts score seconds dollars    left bought stamina waited ads  weapon\n");
    do {
        auto& attempts = record.emplace_back();
        do {
            attempts.push_back(player.PlayNext());
        } while (!attempts.back().won && std::ssize(attempts) < kMostAttempts);
        Print(attempts);
    } while (record.back().back().won && std::ssize(record) < std::ssize(support::PracticeLevelIds()));
    fmt::print("{:.1f} minutes on the game's clock, menus and waits for stamina included\n",
               game.Step()["time"].get<double>() / 60);

    EXPECT_EQ(record.back().back().errors, 0);
    return record;
}

int Attempts(const Record& record) {
    int attempts = 0;
    for (const auto& level : record) attempts += static_cast<int>(level.size());
    return attempts;
}

void ExpectFinished(const Record& record) {
    for (const auto& attempts : record) EXPECT_TRUE(attempts.back().won) << "level " << attempts.back().level;
    EXPECT_EQ(std::ssize(record), std::ssize(support::PracticeLevelIds()));
}

class PracticeCampaign : public testing::TestWithParam<int> {
protected:
    /// Each run is played once for each seed.
    static const Record& WithoutAds(int seed) { return Played(seed, PracticeCampaigner::Ads::None); }
    static const Record& WithEveryAd(int seed) { return Played(seed, PracticeCampaigner::Ads::Every); }

private:
    static const Record& Played(int seed, PracticeCampaigner::Ads ads) {
        static std::map<std::pair<int, PracticeCampaigner::Ads>, Record> played;
        const auto key = std::pair(seed, ads);
        if (!played.contains(key)) played[key] = Play(seed, ads);
        return played[key];
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, PracticeCampaign, testing::ValuesIn(campaign::Seeds()),
                         testing::PrintToStringParamName());

TEST_P(PracticeCampaign, IsWonLevelByLevelWithAFewSecondTriesNoWaitAndABoughtWeaponByTheMiddle) {
    const Record& record = WithoutAds(GetParam());
    ExpectFinished(record);

    int retried = 0, firstPurchase = 0, waited = 0;
    for (const auto& attempts : record) {
        retried += attempts.size() > 1;
        for (const auto& attempt : attempts) {
            if (attempt.purchases > 0 && firstPurchase == 0) firstPurchase = attempt.level;
            waited += attempt.waited;
        }
    }
    fmt::print(
        "{} attempts; {} levels took a second try; {} minutes waited for stamina; the first weapon bought "
        "before level {}\n",
        Attempts(record), retried, waited, firstPurchase);
    EXPECT_GE(retried, kFewestRetried);
    EXPECT_LE(retried, kMostRetried);
    EXPECT_EQ(waited, 0);
    EXPECT_GT(firstPurchase, 0);
    EXPECT_LE(firstPurchase, kFirstPurchaseBy);
}

TEST_P(PracticeCampaign, IsWonWithEveryAdvertisement) {
    ExpectFinished(WithEveryAd(GetParam()));
}

TEST_P(PracticeCampaign, NeedsNoMoreAttemptsWithEveryAdvertisement) {
    const int with = Attempts(WithEveryAd(GetParam())), without = Attempts(WithoutAds(GetParam()));
    fmt::print("{} attempts with every advertisement, {} without\n", with, without);
    EXPECT_LE(with, without);
}

}  // namespace

int main(int argc, char** argv) {
    return campaign::Main(argc, argv, "*.IsWonLevelByLevel*");
}
