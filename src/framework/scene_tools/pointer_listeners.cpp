/*
 * Finds or adds a listener on an object, and forwards the engine's pointer calls to whatever was
 * attached to it.
 */
#include "framework/scene_tools/pointer_listeners.h"

#include "engine/scene/object.h"

namespace nudra {

engine::Ref<UIEventListener> UIEventListener::Get(engine::Ref<engine::Object> go) {
    return go->GetOrAddComponent<UIEventListener>();
}

void UIEventListener::OnPointerClick(const engine::PointerEvent&) {
    OnClick(GetObject());
}
void UIEventListener::OnPointerDown(const engine::PointerEvent&) {
    OnPressDown(GetObject());
}
void UIEventListener::OnPointerUp(const engine::PointerEvent&) {
    OnPressUp(GetObject());
}

}  // namespace nudra

engine::Ref<EventListener> EventListener::Get(engine::Ref<engine::Object> go) {
    return go->GetOrAddComponent<EventListener>();
}

void EventListener::Pass(const Delegate& delegate, const engine::PointerEvent& event) const {
    // Calling an empty std::function throws std::bad_function_call, so an event without a delegate
    // has to be skipped here.
    if (delegate) delegate(GetObject(), event);
}
