/*
 * Feeds FramePacer made-up frame times and counts the logic steps it asks for and the pictures it
 * lets through.
 */
#include "engine/runtime/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, LogicKeepsItsRateWhateverTheDisplayAndTheCapDo) {
    // At 10 frames a second each frame is worth 6 steps but gets 5, hence 50. With a cap of 0
    // pictures still stop at 60, one for each step.
    const struct {
        int framesInASecond, cap, steps, pictures;
    } cases[] = {
        {60, 60, 60, 60}, {144, 60, 60, 60}, {144, 0, 60, 60}, {60, 30, 60, 30},
        {60, 45, 60, 45}, {25, 60, 60, 25},  {10, 60, 50, 10},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        int steps = 0, pictures = 0;
        for (int frame = 0; frame < c.framesInASecond; ++frame) {
            const int due = pacer.StepsFor(1.0 / c.framesInASecond);
            steps += due;
            pictures += pacer.DrawAfter(due, c.cap);
        }
        EXPECT_EQ(steps, c.steps) << c.framesInASecond << " capped at " << c.cap;
        EXPECT_NEAR(pictures, c.pictures, 1) << c.framesInASecond << " capped at " << c.cap;
    }
}

TEST(FramePacer, AWaveringBeatGivesOneStepAFrameAndAStallIsNotMadeUp) {
    FramePacer pacer;
    EXPECT_EQ(pacer.StepsFor(3.0), FramePacer::kMaxStepsPerFrame);
    // Counted strictly, 16.3 ms falls short of a 16.67 ms step and would give none. Time left over
    // from the stall would show up here as extra steps.
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.StepsFor(frame % 2 ? 0.0170 : 0.0163), 1);
}

}  // namespace
}  // namespace engine
