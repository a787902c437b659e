#include "engine/render/smoothing_governor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/log_capture.h"

namespace engine {
namespace {

constexpr float kBudget = 1000.0f / 60;
constexpr auto& kLooks = SmoothingGovernor::kLooks;

constexpr WorldLook kFull{true, 1};
constexpr WorldLook kFullPlain{false, 1};
constexpr WorldLook kThreeQuarters{true, 0.75f};
constexpr WorldLook kHalf{true, 0.5f};
constexpr WorldLook kHalfPlain{false, 0.5f};

/// What a whole frame costs on some machine, in ms, by look: full size smoothed and unsmoothed, three quarters
/// smoothed, half size smoothed and unsmoothed.
struct Machine {
    std::array<float, kLooks.size()> costs;

    float Cost(WorldLook look) const {
        return costs.at(static_cast<std::size_t>(std::ranges::find(kLooks, look) - kLooks.begin()));
    }
};

std::string Name(WorldLook look) {
    return (look.scale == 1 ? "full size" : std::to_string(static_cast<int>(look.scale * 100)) + " %") +
           (look.smooth ? " smoothed" : " unsmoothed");
}

/// Plays so many frames as the governor says, one in seven slower by far; gives the look of most of the last 60.
WorldLook Play(SmoothingGovernor& governor, Machine machine, int frames) {
    std::map<float, std::map<bool, int>> shown;
    for (int frame = 0; frame < frames; ++frame) {
        const WorldLook look = governor.Next();
        const float cost = machine.Cost(look);
        governor.Record(frame % 7 == 0 ? cost * 4 : cost, look, kBudget);
        if (frame >= frames - 60) ++shown[look.scale][look.smooth];
    }
    WorldLook most{};
    int mostFrames = 0;
    for (const auto& [scale, bySmoothing] : shown) {
        for (const auto& [smooth, count] : bySmoothing) {
            if (count > mostFrames) most = {smooth, scale}, mostFrames = count;
        }
    }
    return most;
}

int Changes(const support::LogCapture& log) {
    int changes = 0;
    for (std::size_t at = 0; (at = log.Text().find("The world is", at)) != std::string::npos; ++at) ++changes;
    return changes;
}

TEST(SmoothingGovernorTest, DrawsTheSharpestLookThatFitsAndBetterOnceItFitsWithRoomToSpare) {
    const struct {
        Machine machine;
        WorldLook look;
    } stretches[] = {
        {{{10, 7, 9, 6, 5}}, kFull},                  // fits
        {{{16, 12, 14, 9, 8}}, kFull},                // tight, but fits
        {{{20, 14, 15, 11, 9}}, kFullPlain},          // smaller smoothed looks fit too, but are softer
        {{{26, 19, 18, 13, 10}}, kHalf},              // three quarters saves too little over full size unsmoothed
        {{{28, 22, 21, 20, 14}}, kHalfPlain},         // half size smoothed saves too little as well
        {{{25, 18, 18, 18, 17.5f}}, kFullPlain},      // nothing fits, and nothing smaller saves enough to be worth it
        {{{15, 11, 12, 9, 8}}, kFullPlain},           // full size smoothed would fit, but too tightly to come back
        {{{5, 4, 4, 3, 3}}, kFull},                   // fits again with room to spare
        {{{24, 17.5f, 15, 12, 10}}, kThreeQuarters},  // three quarters saves enough, and fits
    };
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (const auto& [machine, look] : stretches) {
        Play(governor, machine, 900);
        const WorldLook shown = Play(governor, machine, 60);
        EXPECT_EQ(shown, look) << machine.Cost(kFull) << " ms at best: drawn " << Name(shown) << "\n" << log.Text();
    }
    EXPECT_LE(Changes(log), 10) << log.Text();
}

TEST(SmoothingGovernorTest, StepsDownStraightToTheLookThatFits) {
    // A step at a time, the median of each look's frames in turn would take 45 frames a look.
    for (const auto& [machine, look] :
         {std::pair{Machine{{25, 20, 19, 14, 11}}, kHalf}, std::pair{Machine{{25, 21, 20, 19.5f, 11}}, kHalfPlain}}) {
        SmoothingGovernor governor;
        int frame = 0;
        for (; frame < 200 && governor.Next() != look; ++frame) {
            governor.Record(machine.Cost(governor.Next()), governor.Next(), kBudget);
        }
        EXPECT_LE(frame, 45 + 3 * 7) << Name(look);
        for (int more = 0; more < 20; ++more) {
            const WorldLook next = governor.Next();
            EXPECT_EQ(next, look) << Name(next);
            governor.Record(machine.Cost(next), next, kBudget);
        }
    }
}

TEST(SmoothingGovernorTest, ComesBackToTheSharpestLookThatFitsSoonAfterABurstOfSlowFrames) {
    // As when a level is loaded again: a second of frames slower by far, less so towards its end.
    const auto burst = [](SmoothingGovernor& governor, Machine machine) {
        for (int frame = 0; frame < 60; ++frame) {
            const WorldLook look = governor.Next();
            governor.Record(machine.Cost(look) + 40.0f * static_cast<float>(60 - frame) / 60, look, kBudget);
        }
    };
    for (const auto& [machine, look] :
         {std::pair{Machine{{23, 14, 13, 11, 9}}, kFullPlain}, std::pair{Machine{{12, 9, 10, 7, 6}}, kFull}}) {
        const support::LogCapture log;
        SmoothingGovernor governor;
        Play(governor, machine, 900);
        for (int round = 0; round < 3; ++round) {
            burst(governor, machine);
            // From ten seconds after it on, the world is drawn as before it, but for the trials of a sharper look.
            int asBefore = 0;
            for (int frame = 0; frame < 1200; ++frame) {
                const WorldLook next = governor.Next();
                asBefore += frame >= 600 && next == look;
                governor.Record(machine.Cost(next), next, kBudget);
            }
            EXPECT_GE(asBefore, 580) << Name(look) << ", after burst " << round + 1 << "\n" << log.Text();
        }
    }
}

TEST(SmoothingGovernorTest, AMachineThatKeepsChangingDoesNotMakeItFlipBackAndForth) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (int stretch = 0; stretch < 60; ++stretch) {
        for (const Machine machine : {Machine{{8, 6, 7, 5, 4}}, Machine{{20, 14, 15, 11, 9}}}) {
            Play(governor, machine, 300);
        }
    }
    // The machine changes every five seconds for ten minutes.
    EXPECT_GE(Changes(log), 2);
    EXPECT_LE(Changes(log), 30) << Changes(log);
}

TEST(SmoothingGovernorTest, SaysWhatItChoseAndWhyWithFiguresThatDiffer) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    Play(governor, {{16.72f, 12, 12, 9, 8}}, 100);
    EXPECT_TRUE(
        log.Contains("The world is now drawn at full size with its edges unsmoothed, where a frame takes 12.0 ms: "
                     "drawn at full size with smoothed edges, it took 16.72, more than 16.67"))
        << log.Text();
    Play(governor, {{5, 4, 4, 3, 3}}, 600);
    EXPECT_TRUE(log.Contains(
        "The world is drawn at full size with smoothed edges again: such a frame takes 5.0 ms now, within 13.3"))
        << log.Text();
    Play(governor, {{28, 22, 21, 20, 14}}, 100);
    Play(governor, {{25, 18, 18, 18, 17.5f}}, 900);
    EXPECT_TRUE(
        log.Contains("The world is drawn at full size with its edges unsmoothed again: such a frame takes 18.0 ms now, "
                     "and one drawn at 50 % with its edges unsmoothed saves less than a tenth of that"))
        << log.Text();
}

}  // namespace
}  // namespace engine
