#include "engine/render/smoothing_governor.h"

#include <gtest/gtest.h>

#include <map>

#include "support/log_capture.h"

namespace engine {
namespace {

constexpr float kBudget = 1000.0f / 60;

/// What a whole frame costs, by the world's look: the steps, what is drawn at full size, and the world's pixels.
struct Machine {
    float fixed;
    float world;
    float smoothing;

    float Cost(WorldLook look) const {
        const float pixels = look.scale * look.scale;
        return fixed + (world + (look.smooth ? smoothing : 0)) * pixels;
    }
};

constexpr WorldLook kThreeQuarters{true, 0.75f};
constexpr WorldLook kHalf{true, 0.5f};
constexpr WorldLook kHalfPlain{false, 0.5f};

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

TEST(SmoothingGovernorTest, DrawsTheWorldAsWellAsTheWholeFrameAffordsAndBetterOnceItFitsWithRoomToSpare) {
    const struct {
        Machine machine;
        WorldLook look;
    } stretches[] = {
        {{4, 6, 4}, SmoothingGovernor::kBest},  // fits
        {{5, 7, 4}, SmoothingGovernor::kBest},  // tight, but fits
        {{5, 12, 6}, kThreeQuarters},           // full size does not fit, three quarters do
        {{6, 24, 14}, kHalf},                   // smoothed at half size, the only size at which it fits
        {{14, 24, 14}, kHalfPlain},             // nothing smoothed fits
        {{3, 24, 14}, kHalf},                   // smoothed again, with room to spare
        {{5, 7, 4}, kThreeQuarters},            // full size would fit, but too tightly to come back
        {{3, 5, 3}, SmoothingGovernor::kBest},  // fits again with room to spare
    };
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (const auto& [machine, look] : stretches) {
        Play(governor, machine, 900);
        const WorldLook shown = Play(governor, machine, 60);
        EXPECT_EQ(shown, look) << machine.Cost(SmoothingGovernor::kBest) << " ms at best: drawn at " << shown.scale
                               << (shown.smooth ? " smoothed" : " unsmoothed");
    }
    EXPECT_LE(Changes(log), 8) << log.Text();
}

TEST(SmoothingGovernorTest, AMachineThatKeepsChangingDoesNotMakeItFlipBackAndForth) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (int stretch = 0; stretch < 60; ++stretch) {
        for (const Machine machine : {Machine{3, 5, 3}, Machine{5, 12, 6}}) Play(governor, machine, 300);
    }
    // The machine changes every five seconds for ten minutes.
    EXPECT_GE(Changes(log), 2);
    EXPECT_LE(Changes(log), 30) << Changes(log);
}

TEST(SmoothingGovernorTest, SaysWhatItChoseAndWhy) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    Play(governor, {5, 12, 6}, 100);
    EXPECT_TRUE(
        log.Contains("The world is now drawn at 75 % with smoothed edges: a frame takes 23.0 ms, more than 16.7"))
        << log.Text();
    Play(governor, {3, 5, 3}, 600);
    EXPECT_TRUE(log.Contains(
        "The world is drawn at full size with smoothed edges again: such a frame takes 11.0 ms now, within "
        "13.3"))
        << log.Text();
}

}  // namespace
}  // namespace engine
