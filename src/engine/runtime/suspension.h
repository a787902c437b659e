#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace engine {

class Object;

/// Stops the game behind something that covers it, as a full-screen advertisement does on a phone. No hook, routine,
/// timer, tween or clip runs, and of the clocks only the real one moves. Everything is still drawn, and the overlay's
/// own widgets take touches.
///
/// Components hear of neither the beginning nor the end. Both take effect with the next step.
class Suspension {
public:
    /// `tick` is called in each suspended step with its length in real seconds; Input answers as usual in it.
    /// Replaces a suspension under way.
    static void Begin(Ref<Object> overlay, std::function<void(float seconds)> tick);
    /// May be called from the tick or from a button. A deferred `Destroy` of the overlay waits for this.
    static void End();

    /// Also false once the overlay is dead.
    static bool Active() { return static_cast<bool>(Overlay()); }
    static Ref<Object> Overlay();

    /// For the loop.
    static void Tick(float seconds);
};

}  // namespace engine
