/*
 * Advances the clocks by a fixed sixtieth of a second per step, whatever the machine's speed.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace engine {

Time::State Time::state;

double Time::UnixNow() {
    if (state.unixAtStart) return *state.unixAtStart + state.real;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Time::UtcOffset() {
    const auto now = static_cast<std::time_t>(UnixNow());
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Time::SetUnixNow(double unixSeconds) {
    // Stored less the time already run, so UnixNow returns this value now and moves on with the
    // steps.
    state.unixAtStart = unixSeconds - state.real;
}

void Time::BeginStep() {
    ++state.frame;
    state.delta = kStepSeconds * state.scale;
    state.game += state.scale / 60.0;
    state.real += 1.0 / 60;
}

bool Time::NextPhysicsStep() {
    constexpr double kLength = 0.02;
    // Meant to be called until false: at scale 1, 60 steps yield 50 physics steps, so some have
    // none.
    state.inPhysics = state.physics + kLength <= state.game + kTolerance;
    if (state.inPhysics) state.physics += kLength;
    return state.inPhysics;
}

void Time::Reset() {
    state = {};
}

}  // namespace engine
