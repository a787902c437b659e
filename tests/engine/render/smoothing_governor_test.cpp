#include "engine/render/smoothing_governor.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace engine {
namespace {

/// What a frame costs, with its edges smoothed and without.
struct Machine {
    float smoothed;
    float plain;
};

/// Draws so many frames as the governor says, one in seven slower by far; gives the share that it smoothed.
float Play(SmoothingGovernor& governor, Machine machine, int frames) {
    int smoothedFrames = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const bool smoothed = governor.Smooth();
        const float cost = smoothed ? machine.smoothed : machine.plain;
        governor.Record(frame % 7 == 0 ? cost * 4 : cost, smoothed);
        smoothedFrames += smoothed;
    }
    return static_cast<float>(smoothedFrames) / static_cast<float>(frames);
}

int Changes(const support::LogCapture& log) {
    int changes = 0;
    for (std::size_t at = 0; (at = log.Text().find("Edges are", at)) != std::string::npos; ++at) ++changes;
    return changes;
}

TEST(SmoothingGovernorTest, SmoothsWhileTheSmoothedFrameFitsAndComesBackWhenItFitsAgain) {
    const struct {
        Machine machine;
        bool smooth;
    } stretches[] = {
        {{10, 5}, true},   // fits
        {{14, 7}, true},   // tight, but fits
        {{20, 8}, false},  // does not fit
        {{14, 7}, false},  // would fit, but too tightly to come back
        {{9, 5}, true},    // fits again with room to spare
    };
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (const auto& [machine, smooth] : stretches) {
        Play(governor, machine, 600);
        EXPECT_EQ(Play(governor, machine, 60) > 0.5f, smooth) << machine.smoothed << " ms smoothed";
    }
    EXPECT_EQ(Changes(log), 2) << log.Text();
}

TEST(SmoothingGovernorTest, AMachineThatKeepsChangingDoesNotMakeItFlipBackAndForth) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    for (int stretch = 0; stretch < 60; ++stretch) {
        for (const Machine machine : {Machine{9, 5}, Machine{20, 8}}) Play(governor, machine, 300);
    }
    // The machine changes every five seconds for ten minutes.
    EXPECT_GE(Changes(log), 2);
    EXPECT_LE(Changes(log), 30) << Changes(log);
}

TEST(SmoothingGovernorTest, SaysWhatItChoseAndWhy) {
    const support::LogCapture log;
    SmoothingGovernor governor;
    Play(governor, {20, 8}, 100);
    EXPECT_TRUE(log.Contains("Edges are no longer smoothed: a smoothed frame takes 20.0 ms, more than 15.0"))
        << log.Text();
    Play(governor, {9, 5}, 600);
    EXPECT_TRUE(log.Contains("Edges are smoothed again: a smoothed frame takes 9.0 ms now, within 12.0")) << log.Text();
}

}  // namespace
}  // namespace engine
