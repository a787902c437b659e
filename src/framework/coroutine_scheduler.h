#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace QV::Framework {

/// A routine handed to the scheduler. Another routine can `co_await` it; an empty one counts as done.
class CoroutineNode {
public:
    explicit operator bool() const { return fiber != nullptr; }
    bool Done() const { return !fiber || fiber->Finished(); }

private:
    friend class CoroutineScheduler;
    std::shared_ptr<engine::Routine> fiber;
};

using engine::operator co_await;

/// Runs routines that belong to no component, the newest first. They may wait for steps, seconds, predicates and
/// each other, but not for the end of the frame or a physics step.
class CoroutineScheduler {
public:
    /// The routine's first step comes with the next pass. An empty routine gives an empty node.
    CoroutineNode StartCoroutine(engine::Routine routine);
    /// One pass. A routine that throws is logged and ends; the others go on.
    void UpdateAllCoroutines();
    /// The dropped routines never count as done.
    void StopAllCoroutines() { fibers.clear(); }
    bool HasCoroutines() const { return !fibers.empty(); }

private:
    std::vector<std::shared_ptr<engine::Routine>> fibers;
};

}  // namespace QV::Framework
