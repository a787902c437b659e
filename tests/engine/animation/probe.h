/*
 * Gives the animation tests a component with fields to animate and methods for events to call, and
 * a fixture that registers it.
 */
#pragma once

#include <functional>
#include <string>

#include "support/staged_test.h"

/// Has fields to animate, and writes down the events it gets.
struct Probe : engine::Component {
    static void Describe(engine::Schema<Probe>& schema) {
        schema.Field("color", &Probe::color)
            .Field("level", &Probe::level)
            .Method("Note", &Probe::Note)
            .Method("Tally", &Probe::Tally);
    }
    // The note is written before the hook runs, so a hook that replays the clip or destroys the
    // object finds it recorded.
    void Note(std::string text) {
        notes += text;
        if (noted) noted();
    }

    void Tally(int count) { notes += std::to_string(count); }

    engine::Color color;
    float level = 0;
    std::string notes;
    std::function<void()> noted;
};

class AnimationTest : public support::StagedTest {
protected:
    // A base constructor runs first, so derived fixtures can already spawn a Probe in theirs.
    AnimationTest() { engine::RegisterComponents<Probe>(); }
};
