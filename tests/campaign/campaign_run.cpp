// The whole campaign, played by the bot from an empty data folder. When this fails, tune the content, not the bot.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "campaign/run_options.h"
#include "support/game/campaigner.h"
#include "support/game/shipped_tables.h"

namespace {

using support::Campaigner;

constexpr int kEasyStages = 5;
constexpr int kMostAttempts = 5;
constexpr int kFewestBattles = 60;
constexpr int kMostBattles = 90;
/// With every advertisement watched, the last gun comes no earlier, and each gun is fought with for so many stages.
constexpr int kLastGunStage = 45;
constexpr int kStagesOfAGun = 2;

/// The battles of each stage that was tried.
using Record = std::vector<std::vector<Campaigner::Battle>>;

/// Time, wounds and life are those of the last attempt; purchases, advertisements and coins, of all.
void Print(const std::vector<Campaigner::Battle>& attempts) {
    int purchases = 0, coins = 0, ads = 0;
    for (const auto& battle : attempts) {
        purchases += battle.purchases;
        coins += battle.coins;
        ads += battle.ads;
    }
    const auto& last = attempts.back();
    fmt::print("{:5} {:8} {:7.0f} {:6} {:4} {:7} {:6} {:3}  {}{}\n", last.stage, attempts.size(), last.seconds,
               last.wounds, last.life, coins, purchases, ads, last.gun, last.won ? "" : " (not won)");
    std::fflush(stdout);
}

/// Ends with the last stage, or with one that is not won in `kMostAttempts`.
Record Play(std::uint64_t seed, Campaigner::Spending spending, Campaigner::Ads ads = Campaigner::Ads::None) {
    support::Driver game({.seed = seed});
    Campaigner player(game, spending, ads);
    Record record;

    fmt::print("{}, seed {}\n", ads == Campaigner::Ads::Every ? "Every advertisement" : "No advertisements", seed);
    fmt::print("stage attempts seconds wounds life   coins bought ads  gun\n");
    do {
        auto& attempts = record.emplace_back();
        do {
            attempts.push_back(player.FightNext());
        } while (!attempts.back().won && std::ssize(attempts) < kMostAttempts);
        Print(attempts);
    } while (record.back().back().won && std::ssize(record) < support::CombatStageCount());

    EXPECT_EQ(record.back().back().errors, 0);
    return record;
}

int Battles(const Record& record) {
    int battles = 0;
    for (const auto& attempts : record) battles += static_cast<int>(attempts.size());
    return battles;
}

/// The share of the stages of a kind that took more than one attempt, in percent.
std::map<std::string, int> Retried(const Record& record) {
    constexpr int kBossEvery = 5;
    std::map<std::string, std::pair<int, int>> counts;
    for (const auto& attempts : record) {
        auto& [retried, stages] = counts[attempts.back().stage % kBossEvery == 0 ? "boss" : "other"];
        retried += attempts.size() > 1;
        ++stages;
    }
    std::map<std::string, int> shares;
    for (const auto& [kind, count] : counts) shares[kind] = count.first * 100 / count.second;
    return shares;
}

void ExpectFinished(const Record& record) {
    for (const auto& attempts : record) {
        const int stage = attempts.back().stage;
        EXPECT_TRUE(attempts.back().won) << "stage " << stage;
        EXPECT_TRUE(stage > kEasyStages || attempts.size() == 1) << "stage " << stage << " should be won at once";
    }
    EXPECT_EQ(std::ssize(record), support::CombatStageCount());
}

/// The first stage fought with each gun.
std::map<std::string, int> GunsTaken(const Record& record) {
    std::map<std::string, int> taken;
    // A new player's first stage comes before the guns' screen.
    for (const auto& attempts : record) {
        if (!attempts.front().gun.empty()) taken.try_emplace(attempts.front().gun, attempts.front().stage);
    }
    return taken;
}

class Campaign : public testing::TestWithParam<int> {
protected:
    /// The run without advertisements, played once for each seed.
    static const Record& WithoutAds(int seed) {
        static std::map<int, Record> played;
        if (!played.contains(seed)) played[seed] = Play(seed, Campaigner::Spending::Everything);
        return played[seed];
    }
};

INSTANTIATE_TEST_SUITE_P(Seed, Campaign, testing::ValuesIn(campaign::Seeds()), testing::PrintToStringParamName());

TEST_P(Campaign, IsFinishedWithWhatItPays) {
    const Record& record = WithoutAds(GetParam());
    ExpectFinished(record);

    int withPurchase = 0;
    for (const auto& attempts : record) {
        for (const auto& battle : attempts) withPurchase += battle.purchases > 0;
    }
    const auto retried = Retried(record);
    fmt::print("{} battles, {} of them after a purchase; {}% of the bosses and {}% of the rest took a second try\n",
               Battles(record), withPurchase, retried.at("boss"), retried.at("other"));
    EXPECT_GE(Battles(record), kFewestBattles);
    EXPECT_LE(Battles(record), kMostBattles);
    EXPECT_GE(withPurchase, Battles(record) * 4 / 5);
    EXPECT_GT(retried.at("boss"), retried.at("other"));
}

TEST_P(Campaign, GoesFasterWithEveryAdvertisementAndEachGunStillHasItsStretch) {
    const Record record = Play(GetParam(), Campaigner::Spending::Everything, Campaigner::Ads::Every);
    ExpectFinished(record);
    fmt::print("{} battles with every advertisement, {} without\n", Battles(record), Battles(WithoutAds(GetParam())));
    EXPECT_LT(Battles(record), Battles(WithoutAds(GetParam())));

    std::vector<int> starts;
    for (const auto& [gun, stage] : GunsTaken(record)) starts.push_back(stage);
    std::ranges::sort(starts);
    EXPECT_GE(starts.size(), GunsTaken(WithoutAds(GetParam())).size());
    EXPECT_GE(starts.back(), kLastGunStage);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], kStagesOfAGun) << "the gun of stage " << starts[i - 1];
}

TEST(Miser, IsStoppedBeforeStageFifteen) {
    EXPECT_LT(Play(1, Campaigner::Spending::Nothing).size(), 15u);
}

}  // namespace

int main(int argc, char** argv) {
    return campaign::Main(argc, argv, "*.IsFinishedWithWhatItPays/*:Miser.*");
}
