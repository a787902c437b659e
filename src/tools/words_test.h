#pragma once

#include "engine/scene/component.h"

/// Floats currency words over a target from the currency word pool, one of each currency for a button.
class WordsTest : public engine::Component {
public:
    static void Describe(engine::Schema<WordsTest>& schema);

    /// A word of the currency of that type, worth `type` + 1 times ten, over the target.
    void FloatWord(int type);

    engine::Ref<engine::Transform> target;
    /// The screen that the words go on.
    engine::Ref<engine::Transform> screen;
};
