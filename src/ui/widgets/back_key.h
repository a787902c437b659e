#pragma once

#include "engine/scene/component.h"

/// Marks the way back out of a screen for the back key, as a phone's back key goes: on a button, the key presses it;
/// on a screen that has no way back, such as a map, the key asks to quit while that screen is in front.
class BackKey : public engine::Component {
public:
    static void Describe(engine::Schema<BackKey>& schema);

    /// Presses the frontmost marked button that a tap would reach; false when none shows.
    static bool PressFrontmost();
    /// A screen marked `quits` is in front: nothing stands over the middle of it.
    static bool QuitsHere();

private:
    bool quits = false;
};
