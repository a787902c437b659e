/*
 * Maps the phases of a step onto the scene systems: `Lifecycle` runs hooks and destruction,
 * `Scheduler` runs routines and delayed calls, and `Scenes` advances loads. It keeps no state of
 * its own. Pause, focus and quit are instead sent straight to the components.
 */
#include "engine/scene/world.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

template <class Send>
void Broadcast(Send send) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // An earlier receiver may have destroyed this one, hence the check. The guard is per
        // component, so that one that throws does not keep the message from the rest.
        if (component) Guarded(component.Get(), [&] { send(*component); });
    }
}

}  // namespace

void World::AdvanceLoads() {
    Scenes::Advance();
    Lifecycle::RunStarts();
}

void World::RunPhysicsUpdates() {
    Lifecycle::RunPhysicsUpdates();
    Scheduler::RunRoutines(Routine::Phase::Physics);
}

void World::RunUpdates() {
    Lifecycle::RunUpdates();
}

void World::RunRoutinesAndTimers() {
    Scheduler::RunRoutines(Routine::Phase::Update);
    Scheduler::RunDueCalls();
}

void World::RunLateUpdates() {
    Lifecycle::RunLateUpdates();
}

void World::RunEndOfFrame() {
    Scheduler::RunRoutines(Routine::Phase::EndOfFrame);
    // What was made late in the step is not drawn before it has set itself up.
    Lifecycle::RunStarts();
}

void World::RunDestruction() {
    Lifecycle::Sweep();
}

void World::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

int World::ObjectCount() {
    return Lifecycle::CountObjects();
}

void World::Clear() {
    // A destroy hook may make another object.
    while (!Lifecycle::Roots().empty()) Lifecycle::Kill(Scenes::Roots());
    // Waits until no roots are left, so that one sweep covers whatever the rounds above killed.
    Lifecycle::Sweep();
    Scenes::Reset();
}

}  // namespace engine
