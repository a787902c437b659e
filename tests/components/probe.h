#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Notes in its fields what the loop tells it, wanders at random, and quits on the back key.
class Probe : public engine::Component {
public:
    static void Describe(engine::Schema<Probe>& schema);

    void Validate() const override;
    void PhysicsUpdate() override { ++physicsSteps; }
    void Update() override;
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    /// Counts the quits in the preference "PROBE_QUITS".
    void OnAppQuit() override;

    /// For buttons and clip events too.
    void Note(std::string text) { notes.push_back(std::move(text)); }

    /// The most that it moves in a step; not negative.
    float stride = 0;
    engine::Ref<engine::Transform> partner;

    int updates = 0;
    int physicsSteps = 0;
    std::vector<std::string> notes;
};
