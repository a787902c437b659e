#pragma once

#include "engine/scene/component.h"

/// A turntable: it turns its model slowly about the world's up axis, and a sideways swipe anywhere spins it.
class TouchHelp : public engine::Component {
public:
    static void Describe(engine::Schema<TouchHelp>& schema);

    /// One step steered by the pointer's button in place of touches.
    void Rigid();

    void Start() override;
    void PhysicsUpdate() override;

    bool canRotate = true;

private:
    void Push(float sideways);
    void Brake();
    void Coast();
    void Turn();

    /// Degrees a second, as are the other speeds.
    float maxSpeed = 130;
    int autoroatationSpeed = 8;

    float tempSpeed = 0;
    /// -1 after a swipe to the right, 1 after one to the left, 0 before any.
    float touchDiversion = 0;
    engine::Vec2 lastPosition;
};
