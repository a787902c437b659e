/*
 * Checks tweens by stepping a staged world and comparing values at moments that can be worked out
 * by hand, with sixty steps to a second. It covers the easing curves, delays, repeats, the ways to
 * stop a tween, real time, and routines that wait for one. Callbacks append to a string or count,
 * so their order and number are checked too.
 */
#include "engine/animation/tween.h"

#include "probe.h"

using namespace engine;
using support::Near;
using Tweens = AnimationTest;

// CubicOut at 0.5 is 1 - 0.5^3 = 0.875. BackIn dips below zero before it rises, and Step stays at
// 0 until the very end.
TEST(Eases, FollowTheStandardCurves) {
    const struct {
        const char* name;
        float t, expected;
    } cases[] = {{"CubicOut", 0.5f, 0.875f},     {"CubicInOut", 0.25f, 0.0625f},  {"CubicInOut", 0.75f, 0.9375f},
                 {"QuintIn", 0.5f, 0.03125f},    {"BackIn", 0.5f, -0.0876975f},   {"CircOut", 0.5f, 0.8660254f},
                 {"BounceOut", 0.5f, 0.765625f}, {"ElasticOut", 0.5f, 1.015625f}, {"Step", 0.99f, 0}};
    for (const auto& [name, t, expected] : cases)
        EXPECT_NEAR(Eased(EaseNamed(name).value(), t), expected, 1e-4f) << name;
}

// The node moves to 10.3 during the wait, and the tween must start from there. After 60 steps it
// is half a second into its move, halfway from 10.3 to 0.3. It ends on step 90, where x must equal
// the target exactly, and a further step must not complete it again.
TEST_F(Tweens, StartFromWhereTheTargetIsWhenTheirWaitEndsAndLandExactly) {
    const auto node = Spawn("{}")->GetTransform();
    int completions = 0;
    const Tween tween = Tween::MoveLocalX(node, 0.3f, 1).After(0.5f).OnComplete([&] { ++completions; });
    node->SetLocalPosition({10.3f, 2, 0});
    Step(60);
    EXPECT_TRUE(Near(node->LocalPosition(), {5.3f, 2, 0}));
    Step(29);
    EXPECT_FALSE(tween.Done());
    Step();
    EXPECT_EQ(node->LocalPosition().x, 0.3f);
    Step();
    EXPECT_EQ(completions, 1);
}

// At 1.25 s the loop is 0.25 into its second round and the PingPong is on its way back at 0.75.
// The door takes the short way from 350 to 30, so half of those 40 degrees reads 10. The spinner
// keeps its full turns: -450 degrees reads 270.
TEST_F(Tweens, RepeatAndTurn) {
    float looped = 0, bounced = 0;
    Tween::Value(0, 1, 1, [&](float value) { looped = value; }).Loop();
    const Tween once = Tween::Value(0, 1, 1, [&](float value) { bounced = value; }).PingPong(1);
    const auto door = Spawn("{rotation: [0, 350, 0]}"), spinner = Spawn("{}");
    Tween::RotateY(door, 30, 2.5f);
    Tween::RotateZ(spinner, -36000, 100);
    Step(75);
    EXPECT_NEAR(looped, 0.25f, 1e-4f);
    EXPECT_NEAR(bounced, 0.75f, 1e-4f);
    EXPECT_NEAR(door->GetTransform()->LocalEuler().y, 10, 0.01f);
    EXPECT_NEAR(spinner->GetTransform()->LocalEuler().z, 270, 0.01f);
    Step(45);
    EXPECT_TRUE(once.Done());
    EXPECT_EQ(bounced, 0);
}

TEST_F(Tweens, StopByHandleObjectDestructionOrAllAtOnce) {
    const auto kept = Spawn("{}"), cancelled = Spawn("{}"), doomed = Spawn("{}");
    std::string calls;
    Tween::Delay(0.1f, [&] { calls += "handle "; }).Cancel();
    Tween::Delay(cancelled->GetTransform(), 0.1f, [&] { calls += "object "; });
    Tween::Delay(doomed, 0.1f, [&] { calls += "destroyed "; });
    Tween::Delay(kept, 0.1f, [&] {
        calls += "paused ";
        // Drops the "all" delay that is due in this same step. The delay made after it survives
        // and runs in the next step, even with no time to wait.
        Tween::CancelAll();
        Tween::Delay(0, [&] { calls += "next"; });
    });
    Tween::Delay(kept, 0.1f, [&] { calls += "all "; });
    Tween::Cancel(cancelled);
    Tween::Pause(kept);
    Destroy(doomed);
    // Twenty steps are well past 0.1 s, so the paused delay would have run by now if its time went
    // on.
    Step(20);
    EXPECT_EQ(calls, "");
    Tween::Resume(kept);
    Step(6);
    EXPECT_EQ(calls, "paused ");
    Step();
    EXPECT_EQ(calls, "paused next");
}

// Half a second of real time halves the alpha, while the scale tween hasn't moved. The colour
// check shows that Alpha leaves red, green and blue alone.
TEST_F(Tweens, OnlyRealTimeOnesRunAtTimeScaleZero) {
    const auto probe = Spawn("components: {Probe: {color: '#ff0000'}}")->GetComponent<Probe>();
    Time::SetScale(0);
    Tween::Alpha(probe->GetObject(), 0, 1).RealTime();
    Tween::Scale(probe, kZero, 1);
    Step(30);
    EXPECT_NEAR(probe->color.a, 0.5f, 1e-4f);
    EXPECT_EQ(probe->color.WithAlpha(1), kRed);
    EXPECT_EQ(probe->GetTransform()->LocalScale(), kOne);
}

// Takes the Ref by value, so the coroutine keeps its own copy while it is suspended.
Routine FadeTwice(Ref<Probe> probe) {
    co_await Tween::Color(probe, kBlack, 0.5f).Ease(Ease::CubicOut);
    probe->Note("black ");
    co_await Tween::Color(probe, kRed, 100);
    probe->Note("cancelled");
}

TEST_F(Tweens, ARoutineGoesOnWhenItsTweenEndsEitherWay) {
    const auto probe = Spawn("components: {Probe: {}}")->GetComponent<Probe>();
    probe->StartRoutine(FadeTwice(probe));
    Step(30);
    EXPECT_EQ(probe->notes, "black ");
    // Cancelling ends the wait as completing does, and the routine resumes in the next step.
    Tween::Cancel(probe);
    Step();
    EXPECT_EQ(probe->notes, "black cancelled");
}
