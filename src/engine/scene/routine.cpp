/*
 * Drives a chain of nested coroutines from the outermost one. Run follows `awaited` down to the
 * innermost routine and resumes it once its `ready` condition holds in its phase; a finished inner
 * routine lets its parent go on in the same call. Exceptions rest in the promise until
 * await_resume rethrows them to whoever awaits or advances the routine.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace engine {
namespace {

Wait ForClock(double (*clock)(), float seconds) {
    return Wait([clock, due = clock() + seconds - Time::kTolerance] { return clock() >= due; });
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes to `other`, whose destructor destroys it.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::Advance(Phase phase) {
    Run(phase);
    if (Finished()) await_resume();
}

void Routine::Run(Phase phase) {
    if (Finished()) return;
    promise_type& promise = frame.promise();
    if (promise.awaited) {
        promise.awaited->Run(phase);
        if (!promise.awaited->Finished()) return;
        promise.awaited = nullptr;
    } else if (promise.ready) {
        if (phase != promise.phase || promise.waitingSince == Time::Frame()) return;
        if (!promise.ready()) return;
        promise.ready = nullptr;
    }
    frame.resume();
}

bool Routine::await_suspend(Frame parent) {
    // The awaited routine starts at once. If it ends without waiting, false lets the parent
    // continue without suspending.
    frame.resume();
    if (Finished()) return false;
    parent.promise().awaited = this;
    return true;
}

void Routine::await_resume() const {
    // Taking the error out makes sure that it is thrown only once.
    if (frame && frame.promise().error) std::rethrow_exception(std::exchange(frame.promise().error, nullptr));
}

void Wait::await_suspend(Routine::Frame frame) {
    Routine::promise_type& promise = frame.promise();
    // An empty function would make Run resume at once, without checking phase or step.
    promise.ready = ready ? std::move(ready) : [] { return true; };
    promise.phase = phase;
    // A scheduler visits a routine once a phase, so only the update phase could end a wait in its first step.
    promise.waitingSince = phase == Routine::Phase::Update ? Time::Frame() : -1;
}

Wait NextStep() {
    return Wait(nullptr);
}

Wait Steps(int count) {
    // Awaited at once in frame 10, a count of 3 ends in frame 13; 0 and 1 both end in frame 11.
    return Wait([due = Time::Frame() + count] { return Time::Frame() >= due; });
}

Wait Seconds(float seconds) {
    return ForClock(Time::PreciseNow, seconds);
}
Wait RealSeconds(float seconds) {
    return ForClock(Time::PreciseRealNow, seconds);
}
Wait Until(std::function<bool()> predicate) {
    return Wait(std::move(predicate));
}
Wait NextPhysicsStep() {
    return Wait(nullptr, Routine::Phase::Physics);
}
Wait EndOfFrame() {
    return Wait(nullptr, Routine::Phase::EndOfFrame);
}

}  // namespace engine
