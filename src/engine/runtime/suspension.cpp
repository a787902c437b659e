/*
 * Holds the one suspension in two globals; it lasts while the overlay reference is alive, whether
 * or not there is a tick.
 */
#include "engine/runtime/suspension.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

Ref<Object> currentOverlay;
std::function<void(float)> currentTick;

}  // namespace

void Suspension::Begin(Ref<Object> overlay, std::function<void(float)> tick) {
    currentOverlay = overlay;
    currentTick = std::move(tick);
}

void Suspension::End() {
    Begin(nullptr, nullptr);
}

Ref<Object> Suspension::Overlay() {
    return currentOverlay;
}

void Suspension::Tick(float seconds) {
    // A copy, since the tick may end the suspension.
    const std::function<void(float)> tick = currentTick;
    // Asks `Active()` again because input dispatched earlier in the step may have ended the
    // suspension.
    if (Active() && tick) Guarded(currentOverlay.Get(), [&] { tick(seconds); });
}

}  // namespace engine
