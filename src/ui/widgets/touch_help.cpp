/*
 * Keeps a signed turning speed and applies it to the model's rotation step by step. PhysicsUpdate
 * steers by the first touch and Rigid by the mouse, and both choose one of Push, Brake or Coast
 * before they call Turn. The side of the last swipe is remembered, so that the model goes on
 * turning that way once it is let go.
 */
#include "ui/widgets/touch_help.h"

#include "engine/platform/input.h"
#include "engine/scene/scene.h"

using engine::Input;

namespace {

/// The speed that a moving finger adds in a physics step.
constexpr float kPush = 10;

}  // namespace

void TouchHelp::Describe(engine::Schema<TouchHelp>& schema) {
    schema.Field("maxSpeed", &TouchHelp::maxSpeed)
        .Field("autoroatationSpeed", &TouchHelp::autoroatationSpeed)
        .Field("canRotate", &TouchHelp::canRotate);
}

void TouchHelp::Start() {
    tempSpeed = autoroatationSpeed;
}

void TouchHelp::PhysicsUpdate() {
    if (!canRotate) return;

    if (Input::TouchCount() == 0) {
        Coast();
    } else if (const engine::Touch& touch = Input::Touches().front(); touch.phase == engine::TouchPhase::Moved) {
        Push(touch.deltaPosition.x);
    } else if (touch.phase == engine::TouchPhase::Stationary) {
        Brake();
    } else {
        // In the other phases, such as the first contact, the model stands still for the step and
        // keeps its speed.
        return;
    }
    Turn();
}

void TouchHelp::Rigid() {
    if (!canRotate) return;

    const float moved = Input::MousePosition().x - lastPosition.x;
    if (!Input::KeyHeld(engine::Key::Fire1) && !Input::KeyDown(engine::Key::Fire1)) {
        Coast();
    } else if (moved != 0) {
        Push(moved);
    } else {
        Brake();
    }
    Turn();
    // Kept for the next call, which takes the difference as the sideways movement.
    lastPosition = Input::MousePosition();
}

void TouchHelp::Push(float sideways) {
    if (sideways > 0) {
        touchDiversion = -1;
        // The bound is tested before the push is added: from 128 the speed goes to 138, and the
        // next push sets it to 130.
        tempSpeed = tempSpeed < maxSpeed ? tempSpeed + kPush : maxSpeed;
    } else if (sideways < 0) {
        touchDiversion = 1;
        tempSpeed = tempSpeed > -maxSpeed ? tempSpeed - kPush : -maxSpeed;
    }
}

void TouchHelp::Brake() {
    // A speed of 0 counts as positive, so a held model alternates between 0 and -1.
    tempSpeed += tempSpeed < 0 ? 1 : -1;
}

void TouchHelp::Coast() {
    // Before any swipe there is no side to settle towards, and the speed from Start stays.
    if (touchDiversion == 0) return;
    // After a swipe to the right this is -(-1) * 8 = 8. The speed nears it by 1 a step and then
    // alternates between 7 and 8.
    const float restingSpeed = -touchDiversion * autoroatationSpeed;
    tempSpeed += tempSpeed < restingSpeed ? 1 : -1;
}

void TouchHelp::Turn() {
    const auto model = GetTransform();
    const engine::Quat turn = engine::Quat::Euler({0, -tempSpeed * engine::Time::Delta(), 0});
    // Normalizing each time keeps rounding errors from building up in the rotation over many
    // steps.
    model->SetRotation((turn * model->Rotation()).Normalized());
}
