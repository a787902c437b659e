/*
 * Fills the dialog's two texts and, when its button is clicked, runs the callback and then
 * destroys the dialog.
 */
#include "app/startup/save_trouble_panel.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void SaveTroublePanel::Describe(engine::Schema<SaveTroublePanel>& schema) {
    schema.Field("title", &SaveTroublePanel::title)
        .Field("advice", &SaveTroublePanel::advice)
        .Field("ok", &SaveTroublePanel::ok);
}

void SaveTroublePanel::Show(std::string heading, std::string words) {
    title->SetText(std::move(heading));
    advice->SetText(std::move(words));
}

void SaveTroublePanel::Start() {
    ok->onClick.Add(this, &SaveTroublePanel::Close);
}

void SaveTroublePanel::Close() {
    // Emptied before it is called, so another click on the same panel cannot run it twice.
    if (closed) std::exchange(closed, nullptr)();
    engine::Destroy(GetObject());
}
