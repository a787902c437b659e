/*
 * Carries a component's own switches and its routines and delayed calls over to Lifecycle and
 * Scheduler, which do the work.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace engine {

std::string Component::Path() const {
    return object->Path();
}

void Component::SetEnabled(bool value) {
    // Setting the value it already has changes nothing, so no hook runs twice.
    if (std::exchange(enabled, value) != value) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy() || dying) return {};
    hasRoutines = true;
    return Scheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search for components that never started a routine.
    if (std::exchange(hasRoutines, false)) Scheduler::StopRoutinesOf(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    Scheduler::CallLater(*this, seconds, std::move(call));
}

void Component::CancelCalls() {
    Scheduler::CancelCallsOf(*this);
}

}  // namespace engine
