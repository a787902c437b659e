/*
 * Keeps routines in a list and advances each once per pass.
 */
#include "framework/coroutine_scheduler.h"

#include "engine/core/ref.h"

namespace QV::Framework {

CoroutineNode CoroutineScheduler::StartCoroutine(engine::Routine routine) {
    CoroutineNode node;
    if (!routine.Finished()) node.fiber = fibers.emplace_back(std::make_shared<engine::Routine>(std::move(routine)));
    return node;
}

void CoroutineScheduler::UpdateAllCoroutines() {
    // Counting down leaves appended routines for the next pass; the second test copes with a
    // routine that clears the list.
    for (std::size_t i = fibers.size(); i-- > 0 && i < fibers.size();) {
        // This copy keeps the routine alive meanwhile.
        const std::shared_ptr<engine::Routine> fiber = fibers[i];
        if (!engine::Guarded(nullptr, [&] { fiber->Advance(engine::Routine::Phase::Update); })) *fiber = {};
    }
    // Erasing only now keeps the indices valid.
    std::erase_if(fibers, [](const auto& fiber) { return fiber->Finished(); });
}

}  // namespace QV::Framework
