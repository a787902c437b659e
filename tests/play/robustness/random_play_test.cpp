#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "play/robustness/soak.h"

namespace {

using support::Driver;
using support::Json;

constexpr int kStepsPerSecond = 60;

/// Empty: the shipped group. The others try each way to fire, each advertisement provider and the menus' variants.
constexpr const char* kFeatures[] = {
    "", "5,10,13,16,22", "", "3,5,11,17,20,23", "", "5,8,13,18,21,24", "", "5,10,19,22", "", "1,2,4,6,7,9,15,21,22",
};
/// Error lines that the game logs on a player's ordinary path: closing the revive panel while its video is awaited
/// cancels the wait, which the advertising layer reports as an error.
constexpr const char* kProvokedErrors[] = {
    "MediationAdProvider CancelRewardedAdLoadAndPlay: the wait for a rewarded video is cancelled",
};
constexpr const char* kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "ar_EG.UTF-8", "zh_CN.UTF-8",
                                    "pt_BR.UTF-8", "ru_RU.UTF-8", "th_TH.UTF-8"};

struct Tally {
    int steps = 0;
    int battles = 0;
    std::set<std::string> screens;
    std::map<std::string, int> provoked;
};

/// Anywhere in the campaign, with any gun, rich or poor.
std::string AnySave(engine::RandomSource& random) {
    const Json player = {{"maxLevel", random.Range(0, 51)},
                         {"updateOrderId", random.Range(1, 12)},
                         {"coins", random.Range(0, 1 << random.Range(4, 24))}};
    return Json{{"SaveVO", player}}.dump();
}

/// Every fourth installation, the first among them, plays with the target-practice menus.
bool PlaysPractice(int seed) {
    return seed % 4 == 1;
}

/// One installation, started again whenever the game is quit. All that happens follows from the seed.
void PlayInstallation(int seed, int seconds, Tally& tally) {
    engine::RandomSource random(seed);
    const support::TempFolder data;
    if (seed % 3 != 0) data.Write("NudraData.bin", AnySave(random));

    support::DriverOptions options{.dataFolder = data.Path(), .unixNow = 1'700'000'000};
    options.locale = kLocales[seed % std::size(kLocales)];
    if (const char* features = kFeatures[seed % std::size(kFeatures)]; *features)
        options.moreArguments = {"--features", features};
    if (PlaysPractice(seed)) options.moreArguments.push_back("--practice");

    for (int left = seconds; left > 0;) {
        options.seed = random.Range(0, 1'000'000);
        Driver game(options);
        for (const char* line : kProvokedErrors) game.Do(fmt::format("expect-error {}", line));
        const Json state = game.Ask(fmt::format("monkey {} {}", left, options.seed));
        ASSERT_FALSE(state.contains("error")) << state << game.Step(0) << game.Do("ui");
        ASSERT_EQ(state["errors"], 0) << state;

        tally.steps += state["steps"].get<int>();
        tally.battles += state["battles"].get<int>();
        tally.screens.merge(state["screens"].get<std::set<std::string>>());
        if (state.contains("expectedErrors")) {
            for (const auto& [line, count] : state["expectedErrors"].items()) tally.provoked[line] += count.get<int>();
        }
        left -= (state["steps"].get<int>() + kStepsPerSecond - 1) / kStepsPerSecond;
        // Up to two days pass, or the clock is set back.
        *options.unixNow += random.Range(-20'000, 170'000);
    }
}

TEST(RandomPlay, LogsNoErrorAndAlwaysGoesOn) {
    const int first = soak::Amount("SOAK_FIRST_SEED", 0);
    const int seeds = soak::Amount("SOAK_SEEDS", 4);
    const int seconds = soak::Amount("SOAK_SECONDS", 180);

    Tally tally;
    for (int seed = first; seed < first + seeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        EXPECT_NO_THROW(PlayInstallation(seed, seconds, tally));
    }
    EXPECT_GT(tally.battles, 0);
    fmt::print("Played {} s and {} battles, through {}\n", tally.steps / kStepsPerSecond, tally.battles,
               fmt::join(tally.screens, " "));
    for (const auto& [line, count] : tally.provoked) {
        if (count > 0) fmt::print("Logged as the game should, {} times: {}\n", count, line);
    }
}

TEST(Drawing, ChangesNothingInABattle) {
    const int seconds = soak::Amount("SOAK_DRAWN_SECONDS", 10);
    const auto play = [&](bool render, std::uint64_t seed) {
        Driver game({.seed = seed, .render = render, .moreArguments = {"--window", "36x64"}});
        game.Step(80);
        game.Do("tap Login");
        Json course = {game.Do(fmt::format("bot {}", seconds)), game.Do("digest")};
        EXPECT_NE(course[0]["scene"], "Splash");
        course.push_back(game.Do(fmt::format("monkey {} 1", seconds / 2)));
        course.push_back(game.Do("digest"));
        return course;
    };
    const Json undrawn = play(false, 1);
    EXPECT_EQ(play(true, 1), undrawn);
    EXPECT_NE(play(false, 2), undrawn);
}

}  // namespace
