/*
 * Records what the engine's loop does, in fields and in preferences, so that a run can be checked
 * from outside. Each Update counts itself, moves the object, notes the touches and last looks at
 * the back key.
 */
#include "components/probe.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

using engine::Input;
using engine::TouchPhase;

void Probe::Describe(engine::Schema<Probe>& schema) {
    schema.Field("stride", &Probe::stride)
        .Field("partner", &Probe::partner)
        .Field("updates", &Probe::updates)
        .Field("physicsSteps", &Probe::physicsSteps)
        .Field("notes", &Probe::notes)
        .Method("Note", &Probe::Note);
}

void Probe::Validate() const {
    // Zero is allowed and keeps the object where it is.
    if (stride < 0) throw engine::ContentError("the stride is negative");
}

void Probe::Update() {
    ++updates;
    // The direction is random but the length is fixed: a stride of 0.5 moves it 0.5 each update.
    if (stride > 0) GetTransform()->SetPosition(GetTransform()->Position() + engine::Random::OnUnitSphere() * stride);

    for (const engine::Touch& touch : Input::Touches()) {
        const std::string place = fmt::format("{} {}", touch.position.x, touch.position.y);
        if (touch.phase == TouchPhase::Began) Note("down " + place);
        if (touch.phase == TouchPhase::Ended) Note("up " + place);
        if (touch.phase == TouchPhase::Canceled) Note("canceled");
        // Holds only the latest touch, since each new one overwrites it.
        if (touch.phase == TouchPhase::Began) engine::Preferences::SetString("PROBE_TOUCH", place);
    }
    if (Input::KeyDown(engine::Key::Back)) engine::Application::Quit();
}

void Probe::OnAppQuit() {
    // Adds to the stored number, so the count carries on from one run to the next.
    engine::Preferences::SetInt("PROBE_QUITS", engine::Preferences::GetInt("PROBE_QUITS") + 1);
}
