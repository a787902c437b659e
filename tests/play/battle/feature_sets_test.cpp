/*
 * Plays the first combat stage and practice level 101 with the bot, once for each feature set, and
 * checks that both are won without errors. The sets are gathered when the tests are registered and
 * crossed with the two modes, so a group added to the table gets its pair of tests with no edit
 * here. Each test starts its own driver with the set passed as the --features argument.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/files.h"
#include "services/contrast_test.h"
#include "support/game/driver.h"

namespace {

using kestrix::ContrastTest;
using support::Json;

/// Each A/B feature alone, and each installation group's own set.
std::vector<std::string> EveryFeatureSet() {
    std::vector<std::string> sets;
    // Both ends are included, so a feature numbered between them is picked up by itself, while one
    // numbered past the last needs this bound moved.
    for (int feature = ContrastTest::HAS_SCOPE; feature <= ContrastTest::AD_ALT_MEDIATION_PROVIDER; ++feature)
        sets.push_back(std::to_string(feature));
    for (const int feature : {ContrastTest::CONFIG_V1, ContrastTest::CONFIG_V2, ContrastTest::CONFIG_V3})
        sets.push_back(std::to_string(feature));
    // A group with metas 3 and 7 becomes the single argument "3,7". The sets have to differ from
    // one another, since each names a test and GoogleTest rejects duplicate names.
    for (const auto& group : ContrastTest::testGroupItems)
        sets.push_back(fmt::format("{}", fmt::join(group.metas, ",")));
    return sets;
}

enum class Mode { Combat, Practice };

/// Whatever features the installation plays with, both modes can be played: the first combat stage and the first
/// practice level are each won by a player's touches.
class FeatureSets : public testing::TestWithParam<std::tuple<std::string, Mode>> {
protected:
    const std::string& Features() const { return std::get<0>(GetParam()); }
};

TEST_P(FeatureSets, LeaveTheFirstStageAndTheFirstPracticeLevelToBeWon) {
    if (std::get<1>(GetParam()) == Mode::Combat) {
        support::Driver game({.moreArguments = {"--features", Features()}});
        game.Step(200);
        game.Do("tap Login");
        game.Step(300);
        const Json played = game.Do("bot 300");
        EXPECT_GT(played["shots"].get<int>(), 0);
        EXPECT_EQ(game.Step(300)["errors"], 0);
        // The combat win is judged by the progress written to the data folder, not by what the
        // screen shows.
        const Json saved =
            Json::parse(engine::Files::Read(game.DataFolder() + "/NudraData.bin").value_or("{}"))["SaveVO"];
        EXPECT_EQ(saved.value("maxLevel", 0), 1) << played;
    } else {
        support::Driver game({.moreArguments = {"--features", Features(), "--practice-level", "101"}});
        game.Step(60);
        const Json played = game.Do("bot 250");
        EXPECT_GT(played["shots"].get<int>(), 0);
        EXPECT_EQ(game.Step(200)["errors"], 0);
        // Either generation of the result, as the features choose.
        const std::string screen = game.Do("ui").dump();
        EXPECT_TRUE(screen.find("WinOrFai_lPanel/Won/") != std::string::npos ||
                    screen.find("BattleResultPanel/Won/") != std::string::npos)
            << played;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFeatureAndGroup, FeatureSets,
                         testing::Combine(testing::ValuesIn(EveryFeatureSet()),
                                          testing::Values(Mode::Combat, Mode::Practice)),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the set "3,7" in practice is named Practice_3_7.
                             std::string name = std::get<0>(info.param);
                             std::ranges::replace(name, ',', '_');
                             return (std::get<1>(info.param) == Mode::Combat ? "Combat_" : "Practice_") + name;
                         });

}  // namespace
