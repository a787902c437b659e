/*
 * Turns each step's touches into pointer events. Every finger down has a Press, which Begin
 * creates, Move updates and End closes, and which remembers the nodes with a claim on that finger.
 * The game and the overlay keep separate presses but share the selected node. While an overlay is
 * the sole receiver, MayReceive confines both the hits and the events to its branch.
 */
#include <map>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/handlers.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {

/// How far a finger may slip, in virtual pixels, and still be tapping.
constexpr float kDragThreshold = 24;

/// One finger from press to release, and the nodes that have a claim on it.
struct Press {
    PointerEvent event;
    // Owed a release: emptied once a drag by another node has taken the finger over.
    Ref<Object> pressed;
    Ref<Object> clicked;
    // Chosen at the press, before any drag. Whether one has begun is told by `event.dragging`.
    Ref<Object> dragged;
    Ref<Object> hovered;
};

using Presses = std::map<int, Press>;

Presses gamePresses;
Presses overlayPresses;
/// Set while input is dispatched to an overlay alone.
std::optional<Ref<Object>> soleReceiver;
Ref<Object> selected;

bool MayReceive(Ref<Object> node) {
    // No sole receiver means that any node will do; one that is set but empty means that none
    // will.
    if (!node || !soleReceiver) return static_cast<bool>(node);
    return *soleReceiver && node->GetTransform()->IsUnder(*(*soleReceiver)->GetTransform());
}

template <class Handler>
void Send(Ref<Object> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!MayReceive(node)) return;
    for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
        // Handlers are interfaces, so a cast across to the component tells whether it is running.
        const auto* component = dynamic_cast<const Component*>(handler.Get());
        if (component && component->Running()) Guarded(component, [&] { (handler.Get()->*method)(event); });
    }
}

InterfaceHit FrontmostAt(Vec2 point) {
    for (const InterfaceHit& hit : Interface::Raycast(point)) {
        // Hits outside the overlay are passed over and do not block, so the overlay is reached
        // even under a graphic of the game.
        if (MayReceive(hit.object)) return hit;
    }
    return {};
}

void Hover(Press& press, Ref<Object> touched) {
    const Ref<Object> node = NearestWithHandler<PointerHoverHandler>(touched);
    // Moving between children of one hover handler sends nothing. Otherwise the old node is told
    // to leave before the new one is entered.
    if (node == press.hovered) return;
    Send(std::exchange(press.hovered, node), &PointerHoverHandler::OnPointerExit, press.event);
    Send(node, &PointerHoverHandler::OnPointerEnter, press.event);
}

Press Begin(const Touch& touch) {
    const InterfaceHit hit = FrontmostAt(touch.position);
    Press press{{touch.fingerId, touch.position, {}, touch.position, hit.object, hit.camera},
                NearestWithHandler<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit.object),
                NearestWithHandler<PointerClickHandler>(hit.object),
                NearestWithHandler<DragHandler>(hit.object),
                nullptr};
    Hover(press, hit.object);
    // A press on something that cannot be selected clears the selection. Pressing the selected
    // node again sends no second OnSelect.
    if (const Ref<Object> node = NearestWithHandler<SelectHandler>(hit.object); node != selected) {
        selected = node;
        Send(node, &SelectHandler::OnSelect, press.event);
    }
    Send(press.pressed, &PointerDownHandler::OnPointerDown, press.event);
    return press;
}

void Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    event.delta = position - event.position;
    event.position = position;
    if (event.delta == Vec2{}) return;
    Hover(press, FrontmostAt(position).object);
    if (!press.dragged) return;

    if (!event.dragging) {
        // Measured from where the finger went down, not from the last step, so slow movement adds
        // up: at 10 pixels a step, the drag begins on the third.
        if (Distance(position, event.pressPosition) < kDragThreshold) return;
        event.dragging = true;
        // When a list takes over from a button inside it, the button gets its release and loses
        // its click. A node that is both pressed and dragged keeps both.
        if (press.pressed != press.dragged) {
            Send(std::exchange(press.pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
            press.clicked = nullptr;
        }
        Send(press.dragged, &BeginDragHandler::OnBeginDrag, event);
    }
    Send(press.dragged, &DragHandler::OnDrag, event);
}

void End(Press& press, bool cancelled) {
    // Decided before any event goes out, as the release handler may change what lies under the
    // finger. The finger has to lift over the node it would have clicked at the start.
    const bool click =
        !cancelled && press.clicked &&
        press.clicked == NearestWithHandler<PointerClickHandler>(FrontmostAt(press.event.position).object);
    Send(press.pressed, &PointerUpHandler::OnPointerUp, press.event);
    if (click) Send(press.clicked, &PointerClickHandler::OnPointerClick, press.event);
    if (press.event.dragging) Send(press.dragged, &EndDragHandler::OnEndDrag, press.event);
    Hover(press, nullptr);
}

void Dispatch(Presses& presses) {
    // Presses whose fingers are still down are put back one by one. What stays in `earlier` has
    // lost its finger and is cancelled below, as is an old press whose finger number begins anew.
    Presses earlier = std::exchange(presses, {});
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            // A touch that neither begins here nor has a press is ignored, such as a finger
            // already down when the overlay appeared.
            presses[touch.fingerId] = Begin(touch);
        } else if (auto held = earlier.extract(touch.fingerId)) {
            // Moves before ending, so the release is judged at the finger's last position.
            Move(held.mapped(), touch.position);
            if (touch.Lifted()) {
                End(held.mapped(), touch.phase == TouchPhase::Canceled);
            } else {
                presses.insert(std::move(held));
            }
        }
    }
    // A finger can go unseen, as when it lifts while the game is suspended.
    for (auto& [finger, press] : earlier) End(press, true);
    // Sent at every dispatch, with or without touches, and with an empty event.
    Send(selected, &SelectHandler::OnUpdateSelected, {});
}

}  // namespace

void Interface::DispatchInput() {
    // Presses left over from an overlay end here without further events.
    overlayPresses.clear();
    Dispatch(gamePresses);
}

void Interface::DispatchInputWithin(Ref<Object> overlay) {
    soleReceiver = overlay;
    Dispatch(overlayPresses);
    soleReceiver.reset();
}

}  // namespace engine
