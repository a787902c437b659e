#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one step, on the virtual screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The movement since the last step.
    Vec2 deltaPosition;
    /// Real seconds since the finger's last sample; 0 as it begins.
    float deltaTime = 0.0f;

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A key's value is its lower-case ASCII code, so `Key{'w'}` names one that is not listed. The three fire buttons
/// are the mouse's left, right and middle.
enum class Key { Back = 27, Escape = 27, Space = 32, A = 'a', Fire1 = 128, Fire2, Fire3 };

/// What the player's fingers and keys do. The answers hold for a whole step. Main thread only.
class Input {
public:
    /// The finger that the mouse plays.
    static constexpr int kMouseFinger = 0;

    /// Oldest first. A lifted finger is listed for one last step, so even the shortest tap lasts two.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// Where the pointer or the oldest finger was last seen.
    static Vec2 MousePosition();
    /// A desktop lies still.
    static Vec3 Acceleration() { return {}; }

    /// Whether the key went down in this step.
    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);

    // The window, the driver and tests feed input through these; it shows from the next step on, in order.
    // A move or lift of a finger that is not down is dropped, and a second press counts as a move.
    static void QueueTouchDown(Vec2 position, int fingerId = kMouseFinger);
    static void QueueTouchMove(Vec2 position, int fingerId = kMouseFinger);
    static void QueueTouchUp(Vec2 position, int fingerId = kMouseFinger);
    /// Takes every finger off the screen with the phase Canceled, and releases all keys.
    static void QueueCancel();
    static void QueueKey(Key key, bool down);
    static void QueueMousePosition(Vec2 position);

    /// Turns queued input into this step's answers. The loop calls it first in every step.
    static void BeginStep(float stepSeconds);
    /// Forgets all fingers, keys and queued input.
    static void Reset();
};

}  // namespace engine
