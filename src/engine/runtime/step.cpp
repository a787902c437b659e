/*
 * Fixes the order in which the systems run within one step, for a running game and for a suspended
 * one. The order decides what each system finds done: input precedes physics and updates, and late
 * updates precede the arranging of the interface.
 */
#include "engine/runtime/step.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/runtime/suspension.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace engine {

void RunGameStep() {
    Time::BeginStep();
    World::AdvanceLoads();

    Input::BeginStep(Time::kStepSeconds);
    Interface::DispatchInput();

    // Updates and physics alternate, so each physics step follows its own round of updates.
    while (Time::NextPhysicsStep()) {
        World::RunPhysicsUpdates();
        Physics::Step();
    }
    NavAgent::AdvanceAll();

    World::RunUpdates();

    Tween::AdvanceAll();
    World::RunRoutinesAndTimers();

    Animator::AdvanceAll();
    ClipPlayer::AdvanceAll();

    World::RunLateUpdates();
    Interface::Arrange();

    World::RunEndOfFrame();
    World::RunDestruction();
}

void RunSuspendedStep() {
    Time::SkipStep();
    Input::BeginStep(Time::kStepSeconds);
    Interface::DispatchInputWithin(Suspension::Overlay());
    Suspension::Tick(Time::kStepSeconds);
    Interface::Arrange();
}

}  // namespace engine
