#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace kestrix {

/// Delayed calls that need no component and survive scene loads. A callback outlives whoever asked for it, so it
/// holds scene objects by `Ref` and tests them.
class Game {
public:
    /// Counts game time; a delay of 0 means the next step.
    static engine::RoutineHandle DelayedCall(std::function<void()> callback, float delaySec);
    /// The same, skipped when `owner` is gone by then, so the callback may capture `this`.
    static engine::RoutineHandle DelayedCall(const engine::Entity* owner, std::function<void()> callback,
                                             float delaySec);
    /// The predicate is asked once a step, also at time scale 0.
    static engine::RoutineHandle WaitCallUntil(std::function<bool()> predicate, std::function<void()> callback);
    static void CancelCall(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace kestrix
