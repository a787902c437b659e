/*
 * Registers one set of handlers on the shared drag events under its own address, so that it can
 * remove just those again.
 */
#include "gameplay/shooting/input_manager.h"

namespace QV::Util {

void InputManager::SetEvent(Handler inputStart, Handler inputIng, EndHandler inputEnd) {
    // Comes first so that earlier handlers do not stay registered beside the new ones; it also
    // closes the gate, which is therefore opened afterwards.
    Clear();
    IsActivated = true;
    OnDragStart.Add(this, std::move(inputStart));
    OnDragging.Add(this, std::move(inputIng));
    if (inputEnd) OnDragEnd.Add(this, std::move(inputEnd));
}

void InputManager::Clear() {
    IsActivated = false;
    OnDragStart.Remove(this);
    OnDragging.Remove(this);
    OnDragEnd.Remove(this);
}

}  // namespace QV::Util
