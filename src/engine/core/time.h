#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// The clocks. The game and real clocks move only with the steps, so that a run repeats exactly.
class Time {
public:
    static constexpr float kStepSeconds = 1.0f / 60;
    static constexpr float kPhysicsSeconds = 0.02f;
    /// A wait is over this much early, so that rounding never costs it a step.
    static constexpr double kTolerance = 1e-5;

    /// The scaled game clock, in seconds.
    static float Now() { return static_cast<float>(state.game); }
    static double PreciseNow() { return state.game; }
    /// Game time that this step covers; the physics step's length inside a physics step.
    static float Delta() { return state.inPhysics ? kPhysicsSeconds : state.delta; }
    /// The real clock: it ignores the time scale.
    static float RealNow() { return static_cast<float>(state.real); }
    static double PreciseRealNow() { return state.real; }
    static float RealDelta() { return kStepSeconds; }
    /// Steps begun so far.
    static std::int64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next step.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    /// The wall clock, in seconds since 1970 UTC.
    static double UnixNow();
    /// Seconds by which the local zone is ahead of UTC.
    static int UtcOffset();
    /// From now on the wall clock runs on from `unixSeconds` with the real clock, not with the system's.
    static void SetUnixNow(double unixSeconds);

    // For the loop.
    static void BeginStep();
    /// True while another physics step is due: `while (Time::NextPhysicsStep()) ...`.
    static bool NextPhysicsStep();
    /// Moves the real clock alone, for a step that a suspended game sits out.
    static void SkipStep() { state.real += 1.0 / 60; }
    static void Reset();

private:
    struct State {
        double game = 0, real = 0, physics = 0;
        float delta = kStepSeconds, scale = 1;
        std::int64_t frame = 0;
        bool inPhysics = false;
        std::optional<double> unixAtStart;
    };
    static State state;
};

}  // namespace engine
