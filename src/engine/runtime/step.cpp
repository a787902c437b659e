#include "engine/runtime/step.h"

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/world.h"

namespace engine {

void RunGameStep() {
    Time::BeginStep();
    World::AdvanceLoads();

    Input::BeginStep(Time::kStepSeconds);

    while (Time::NextPhysicsStep()) {
        World::RunPhysicsUpdates();
    }

    World::RunUpdates();

    World::RunRoutinesAndTimers();

    World::RunLateUpdates();

    World::RunEndOfFrame();
    World::RunDestruction();
}

void RunSuspendedStep() {
    Time::SkipStep();
    Input::BeginStep(Time::kStepSeconds);
    Suspension::Tick(Time::kStepSeconds);
}

}  // namespace engine
