#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// A component takes touches by deriving from the handlers below. An event goes to the first node, from the touched
// graphic upwards, that has an enabled handler of its kind, and there to all such handlers.
namespace engine {

class Camera;
class Object;

/// Positions are on the virtual screen.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    /// The movement in this step.
    Vec2 delta;
    Vec2 pressPosition;
    /// The node of the graphic on which the finger came down, and the camera that shows it: none for an overlay.
    Ref<Object> pressedObject;
    Ref<Camera> camera;
    bool dragging = false;
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// For the node that was pressed: the finger lifted anywhere, was cancelled, or began to drag another node.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger lifted on the node on which it came down, and dragged no other. Follows `OnPointerUp`.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Each step in which the finger moves, once it has left the spot where it came down.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

/// These two are called on a node that also has a `DragHandler`, not necessarily in the same component.
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// A finger that is down came onto the node, and left it or lifted.
struct PointerHoverHandler {
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A press selects the node until the next press elsewhere; it is told so once, and then in every step.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect(const PointerEvent& event) = 0;
    virtual void OnUpdateSelected(const PointerEvent& event) = 0;
};

}  // namespace engine
