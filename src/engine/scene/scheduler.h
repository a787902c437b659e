#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

/// Runs components' routines and delayed calls, the oldest first. Private to this library.
class Scheduler {
public:
    static RoutineHandle Start(Entity& owner, Routine routine);
    static void StopRoutinesOf(const Entity& owner);
    static void RunRoutines(Routine::Phase phase);

    static void CallLater(Entity& owner, float seconds, std::function<void()> call);
    static void CancelCallsOf(const Entity& owner);
    static void RunDueCalls();

    /// Frees the routines that have ended. Not from inside one.
    static void Sweep();
};

}  // namespace engine
