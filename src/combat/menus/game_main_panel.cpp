/*
 * Shows the main panel with its effect until the login button is pressed, then brings back the
 * practice panel, if there is one, and destroys itself.
 */
#include "combat/menus/game_main_panel.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

void GameMainPanel::Describe(engine::Schema<GameMainPanel>& schema) {
    schema.Field("btnLogin", &GameMainPanel::btnLogin).Field("FX", &GameMainPanel::FX);
}

void GameMainPanel::OnCreate() {
    GetComponent<engine::Canvas>()->SetWorldCamera(engine::Camera::Main());
    if (FX) goFx = engine::Instantiate(FX);
}

void GameMainPanel::Start() {
    btnLogin->onClick.Add(this, &GameMainPanel::OnLogin);
}

void GameMainPanel::OnLogin() {
    if (praMainPanel) {
        praMainPanel->SetActive(true);
        if (weaponView) weaponView->SetActive(true);
    }
    engine::Destroy(GetObject());
}

void GameMainPanel::OnDestroy() {
    // The effect was made without this panel as its parent, so it has to be destroyed separately.
    engine::Destroy(goFx);
}
