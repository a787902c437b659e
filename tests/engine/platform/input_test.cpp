/*
 * Queues raw touch and key events and checks what the following steps show of them, then how
 * Screen fits its picture into windows of other shapes. Events queued together may be spread over
 * several steps, so a test queues first and then calls NextStep once for each step it expects.
 * Input's state is static and outlives a test, which is why InputTest resets it.
 */
#include "engine/platform/input.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/screen.h"

namespace engine {
namespace {

/// Runs a step and describes its touches: "0 moved 5,6 by 1,2".
std::string NextStep() {
    // Indexed by the phase's number, so the order must match the enum's.
    constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    Input::BeginStep(1.0f / 60);
    std::string text;
    for (const Touch& touch : Input::Touches()) {
        text += fmt::format("{}{} {} {},{}", text.empty() ? "" : "; ", touch.fingerId,
                            kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y);
        if (touch.deltaPosition != Vec2{})
            text += fmt::format(" by {},{}", touch.deltaPosition.x, touch.deltaPosition.y);
    }
    return text;
}

struct InputTest : testing::Test {
    InputTest() { Input::Reset(); }
};

TEST_F(InputTest, ClicksShorterThanAStepLastTwoAndNoneIsLost) {
    for (const float x : {10.0f, 20.0f}) {
        Input::QueueTouchDown({x, 5});
        Input::QueueTouchUp({x, 5});
    }
    EXPECT_EQ(NextStep(), "0 began 10,5");
    EXPECT_EQ(NextStep(), "0 ended 10,5");
    EXPECT_EQ(NextStep(), "0 began 20,5");
    EXPECT_EQ(NextStep(), "0 ended 20,5");
    EXPECT_EQ(NextStep(), "");
}

TEST_F(InputTest, MovesWithinAStepAddUp) {
    Input::QueueTouchDown({10, 10});
    Input::QueueTouchMove({12, 10});
    Input::QueueTouchMove({15, 8});
    EXPECT_EQ(NextStep(), "0 began 10,10");
    // The press has the first step to itself. Both moves then come as one, measured from 10,10: 5
    // right and 2 down.
    EXPECT_EQ(NextStep(), "0 moved 15,8 by 5,-2");
    EXPECT_EQ(NextStep(), "0 still 15,8");
    EXPECT_EQ(Input::MousePosition(), (Vec2{15, 8}));
}

TEST_F(InputTest, FingersKeepTheirOrderAndAreCanceledTogether) {
    // Finger 9 was never down, so its release shows nothing; nor does the move of finger 7 after
    // the cancel.
    Input::QueueTouchUp({0, 0}, 9);
    Input::QueueTouchDown({1, 1}, 7);
    Input::QueueTouchDown({2, 2}, 3);
    Input::QueueCancel();
    Input::QueueTouchMove({4, 4}, 7);
    EXPECT_EQ(NextStep(), "7 began 1,1; 3 began 2,2");
    EXPECT_EQ(NextStep(), "7 canceled 1,1; 3 canceled 2,2");
    EXPECT_EQ(NextStep(), "");
}

TEST_F(InputTest, AKeyIsDownForOneStepHoweverBrieflyItIsPressed) {
    Input::QueueKey(Key::Back, true);
    Input::QueueKey(Key::Back, false);
    Input::QueueKey(Key::Space, true);
    NextStep();
    EXPECT_TRUE(Input::KeyDown(Key::Back));
    EXPECT_FALSE(Input::KeyHeld(Key::Back));
    NextStep();
    EXPECT_FALSE(Input::KeyDown(Key::Back));
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
}

TEST(Screen, AWindowOfAnotherShapeIsLetterboxed) {
    // The screen is 1080 by 1920 with y going up, while the window's y goes down. A window of 1000
    // by 480 gives a scale of 480 / 1920 = 0.25, a picture 270 wide and bars of (1000 - 270) / 2 =
    // 365. A point in a bar is not clamped: x 355 becomes (355 - 365) * 4 = -40.
    const struct {
        int width, height;
        Viewport picture;
        Vec2 windowPoint, screenPoint;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}, {0, 0}, {0, 1920}},
        {1000, 480, {365, 0, 270, 480}, {365, 480}, {0, 0}},
        {270, 1000, {0, 260, 270, 480}, {135, 500}, {540, 960}},
        {1000, 480, {365, 0, 270, 480}, {355, 0}, {-40, 1920}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Screen::Letterbox(c.width, c.height), c.picture) << c.width;
        EXPECT_EQ(Screen::FromWindow(c.windowPoint, c.width, c.height), c.screenPoint) << c.width;
    }
}

}  // namespace
}  // namespace engine
