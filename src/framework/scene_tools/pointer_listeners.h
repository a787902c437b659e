/*
 * Two components that let other code react to an object's pointer events without a component of
 * its own. The first raises engine events for click, press and release, which carry the object
 * alone. The second also covers hover, selection and dragging, and hands over the pointer event as
 * well, through one std::function for each kind. With both, a caller gets the component through
 * `Get` and then attaches its handler to a public field.
 */
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace nudra {

/// Turns clicks, presses and releases on its object into events that carry the object.
class UIEventListener : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
public:
    using UIEventProxy = engine::Event<engine::Ref<engine::Object>>;

    /// Added when the object has none.
    static engine::Ref<UIEventListener> Get(engine::Ref<engine::Object> go);

    // The pointer event is dropped here, so a handler that needs its data has to use EventListener
    // instead.
    void OnPointerClick(const engine::PointerEvent&) override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

    UIEventProxy OnClick, OnPressDown, OnPressUp;
};

}  // namespace nudra

/// Takes every pointer event on its object, and passes it to the delegate of that name when one is set.
class EventListener : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerHoverHandler,
                      public engine::SelectHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    using Delegate = std::function<void(engine::Ref<engine::Object>, const engine::PointerEvent&)>;

    /// Added when the object has none.
    static engine::Ref<EventListener> Get(engine::Ref<engine::Object> go);

    // Each override only picks the field that belongs to its event; the check for an unset
    // delegate is left to `Pass`.
    void OnPointerClick(const engine::PointerEvent& event) override { Pass(onClick, event); }
    void OnPointerUp(const engine::PointerEvent& event) override { Pass(onUp, event); }
    void OnPointerDown(const engine::PointerEvent& event) override { Pass(onDown, event); }
    void OnPointerEnter(const engine::PointerEvent& event) override { Pass(onEnter, event); }
    void OnPointerExit(const engine::PointerEvent& event) override { Pass(onExit, event); }
    void OnSelect(const engine::PointerEvent& event) override { Pass(onSelect, event); }
    void OnUpdateSelected(const engine::PointerEvent& event) override { Pass(onUpdateSelect, event); }
    void OnDrag(const engine::PointerEvent& event) override { Pass(onDrag, event); }
    void OnBeginDrag(const engine::PointerEvent& event) override { Pass(onDragBegin, event); }
    void OnEndDrag(const engine::PointerEvent& event) override { Pass(onDragEnd, event); }

    // Each field holds a single target: assigning a second handler replaces the first, and
    // assigning nullptr turns the event off again.
    Delegate onClick, onUp, onDown, onEnter, onExit, onSelect, onUpdateSelect, onDrag, onDragBegin, onDragEnd;

private:
    // Takes the delegate by reference, so the field itself is called and not a copy of it.
    void Pass(const Delegate& delegate, const engine::PointerEvent& event) const;
};
