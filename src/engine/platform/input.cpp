/*
 * Turns input that arrives at any moment into answers that hold still for one step. The Queue
 * functions change only the waiting input, not the answers. BeginStep ages the touches, applies
 * touch events until one has to wait, then applies every queued key event. Touch events that wait
 * stay at the front of the queue, so their order is kept across steps.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace engine {
namespace {

struct TouchEvent {
    /// Canceled stands for all fingers.
    TouchPhase phase;
    int fingerId;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct State {
    std::deque<TouchEvent> touchEvents;
    std::vector<KeyEvent> keyEvents;
    Vec2 queuedMousePosition;

    std::vector<Touch> touches;
    std::set<Key> keysDown;
    std::set<Key> keysHeld;
    Vec2 mousePosition;
} state;

// Has to run before the step's events: until Began turns into Stationary here, Settled holds back
// further events of that finger.
void AgeTouches(float stepSeconds) {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = stepSeconds;
    }
}

/// The game must see a finger's first and last phase, so each holds for a step of its own.
bool Settled(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.Lifted();
}

bool CancelTouches() {
    // One finger that began or lifted in this step delays the cancel for all of them.
    if (std::ranges::any_of(state.touches, Settled)) return false;
    for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
    return true;
}

/// False if the event has to wait for the next step.
bool Apply(const TouchEvent& event) {
    if (event.phase == TouchPhase::Canceled) return CancelTouches();

    const auto touch = std::ranges::find(state.touches, event.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        if (event.phase == TouchPhase::Began)
            state.touches.push_back({event.fingerId, event.phase, event.position, {}});
        // Counts as consumed though nothing changed, so a stray move or lift cannot block the
        // queue.
        return true;
    }
    // A tap queued whole reads Began in step 1 and Ended in step 2, and is gone in step 3.
    if (Settled(*touch)) return false;

    if (event.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
    }
    // Several moves in one step add up: x from 10 to 14 to 19 gives a delta of 9.
    touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
    touch->position = event.position;
    return true;
}

void ApplyKeys() {
    state.keysDown.clear();
    for (const KeyEvent& event : state.keyEvents) {
        if (!event.down) {
            state.keysHeld.erase(event.key);
        } else if (state.keysHeld.insert(event.key).second) {
            // A repeated press of a held key fails the insert and does not get here. Press and
            // release within one step leave the key in keysDown but not in keysHeld.
            state.keysDown.insert(event.key);
        }
    }
    state.keyEvents.clear();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

Vec2 Input::MousePosition() {
    return state.mousePosition;
}

bool Input::KeyDown(Key key) {
    return state.keysDown.contains(key);
}

bool Input::KeyHeld(Key key) {
    return state.keysHeld.contains(key);
}

void Input::QueueTouchDown(Vec2 position, int fingerId) {
    state.touchEvents.push_back({TouchPhase::Began, fingerId, position});
}

void Input::QueueTouchMove(Vec2 position, int fingerId) {
    state.touchEvents.push_back({TouchPhase::Moved, fingerId, position});
}

void Input::QueueTouchUp(Vec2 position, int fingerId) {
    state.touchEvents.push_back({TouchPhase::Ended, fingerId, position});
}

void Input::QueueCancel() {
    state.touchEvents.push_back({TouchPhase::Canceled, 0, {}});
    // Keys with a press still queued are released too, or that press would leave them held after
    // the cancel.
    std::set<Key> keys = state.keysHeld;
    for (const KeyEvent& event : state.keyEvents) keys.insert(event.key);
    for (const Key key : keys) QueueKey(key, false);
}

void Input::QueueKey(Key key, bool down) {
    state.keyEvents.push_back({key, down});
}

void Input::QueueMousePosition(Vec2 position) {
    state.queuedMousePosition = position;
}

void Input::BeginStep(float stepSeconds) {
    AgeTouches(stepSeconds);
    while (!state.touchEvents.empty() && Apply(state.touchEvents.front())) state.touchEvents.pop_front();
    ApplyKeys();

    // A listed finger overrides the pointer, and its last position stays queued after it is gone.
    if (!state.touches.empty()) state.queuedMousePosition = state.touches.front().position;
    state.mousePosition = state.queuedMousePosition;
}

void Input::Reset() {
    state = {};
}

}  // namespace engine
