/*
 * Keeps routines and delayed calls in two lists and runs them by index, which is the order they
 * were added in. Stopping and cancelling only mark an entry; Sweep takes the marked and finished
 * ones out later, so that indices hold while callbacks add to the lists.
 */
#include "engine/scene/scheduler.h"

#include <vector>

#include "engine/core/time.h"

namespace engine {

struct RunningRoutine {
    bool Over() const { return stopped || routine.Finished(); }

    void Advance(Routine::Phase phase) {
        if (Over()) return;
        if (!Guarded(owner, [&] { routine.Advance(phase); })) stopped = true;
    }

    Routine routine;
    const Entity* owner;
    bool stopped = false;
};

namespace {

struct DelayedCall {
    // Empty once the call has run or been cancelled, which makes RunDueCalls skip it and Sweep
    // drop it.
    Ref<Entity> owner;
    double due;
    // The frame of the request: even a call without delay waits for a later one.
    std::int64_t frame;
    std::function<void()> call;
};

std::vector<std::shared_ptr<RunningRoutine>> routines;
std::vector<DelayedCall> calls;

}  // namespace

bool RoutineHandle::Done() const {
    const auto routine = running.lock();
    return !routine || routine->Over();
}

void RoutineHandle::Stop() const {
    // Only a flag, since the routine may be the one running now and its frame must not be
    // destroyed under it.
    if (const auto routine = running.lock()) routine->stopped = true;
}

RoutineHandle Scheduler::Start(Entity& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    // Listed before its first step, so that StopRoutinesOf reaches it from inside that step.
    routines.push_back(running);
    running->Advance(Routine::Phase::Update);
    return RoutineHandle(running);
}

void Scheduler::StopRoutinesOf(const Entity& owner) {
    for (const auto& routine : routines) routine->stopped |= routine->owner == &owner;
}

void Scheduler::RunRoutines(Routine::Phase phase) {
    // The count is fixed beforehand: routines started during the pass have already taken their
    // first step in Start.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Advance(phase);
}

void Scheduler::CallLater(Entity& owner, float seconds, std::function<void()> call) {
    calls.push_back({&owner, Time::PreciseNow() + seconds - Time::kTolerance, Time::Frame(), std::move(call)});
}

void Scheduler::CancelCallsOf(const Entity& owner) {
    for (DelayedCall& call : calls) {
        if (call.owner.Get() == &owner) call.owner = nullptr;
    }
}

void Scheduler::RunDueCalls() {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].owner || calls[i].frame == Time::Frame() || calls[i].due > Time::PreciseNow()) continue;
        // Owner and function leave the entry before the call, which may add to `calls` and move
        // its elements.
        const Entity* owner = std::exchange(calls[i].owner, nullptr).Get();
        Guarded(owner, std::exchange(calls[i].call, nullptr));
    }
}

void Scheduler::Sweep() {
    // Freed apart from the list: a destructor of a routine's local may start another routine.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (routine->Over()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine
