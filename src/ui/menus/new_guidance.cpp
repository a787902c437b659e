/*
 * Plays a tutorial popup's opening clip followed by its looping hint, and destroys the popup's
 * object when it is closed.
 */
#include "ui/menus/new_guidance.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

void NewGuidance::Describe(engine::Schema<NewGuidance>& schema) {
    schema.Field("btnClose", &NewGuidance::btnClose)
        .Field("ani", &NewGuidance::ani)
        .Method("Close", &NewGuidance::Close);
}

void NewGuidance::Start() {
    btnClose->onClick.Add(this, &NewGuidance::Close);
}

void NewGuidance::PlayAni() {
    constexpr std::string_view kStart = "GuideStart";
    ani->Play(kStart);
    // Waits exactly the opening clip's length, so the second `Play` does not cut it short; the
    // close button grows to full size over 0.2 seconds from then on.
    engine::Tween::Delay(this, ani->Length(kStart), [this] {
        engine::Tween::Scale(btnClose, {1, 1, 1}, 0.2f);
        ani->Play("GuideAnimation");
    });
}

void NewGuidance::Close() {
    engine::Destroy(GetObject());
}
