/*
 * Runs delayed and conditional callbacks as coroutines on one shared host object. The overload
 * with an owner wraps its callback in a lifetime test and hands it to the plain one.
 */
#include "framework/timers.h"

#include "framework/component_singletons.h"

namespace kestrix {
namespace {

class TimerHost : public PersistentSingleton<TimerHost> {};

// Both parameters are taken by value, so that the coroutine's frame owns them after the caller has
// returned.
engine::Routine CallAfter(engine::Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

}  // namespace

engine::RoutineHandle Game::DelayedCall(std::function<void()> callback, float delaySec) {
    return TimerHost::instance()->StartRoutine(CallAfter(engine::Seconds(delaySec), std::move(callback)));
}

engine::RoutineHandle Game::DelayedCall(const engine::Entity* owner, std::function<void()> callback, float delaySec) {
    return DelayedCall(
        [life = owner->Lifetime(), callback = std::move(callback)] {
            // The test runs when the delay ends; `owner` itself is dereferenced at the call and
            // must not be null then.
            if (life.Alive()) callback();
        },
        delaySec);
}

engine::RoutineHandle Game::WaitCallUntil(std::function<bool()> predicate, std::function<void()> callback) {
    return TimerHost::instance()->StartRoutine(CallAfter(engine::Until(std::move(predicate)), std::move(callback)));
}

}  // namespace kestrix
