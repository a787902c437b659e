/*
 * Rebuilds the menu after a practice weapon screen, and offers such screens helpers for spawning a
 * weapon model, pointing canvases at the main camera and filling a property bar.
 */
#include "target_practice/shop/shop_navigation.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/facade/app_facade.h"
#include "target_practice/menus/game_bg_view.h"
#include "ui/menus/menu_spawn.h"

void ReloadMap() {
    // The root that the menus left keeps the mediator, which the new root's plug must take over at once.
    if (const auto left = engine::FindObject("GameRootNew")) engine::DestroyNow(left);
    if (const auto root = SpawnScreen("UnPack/GameRootNew")) {
        if (const auto header = root->GetComponentInChildren<GameBGView>(true)) header->PlayAni();
    }
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

engine::Ref<engine::Object> SpawnWeaponModel(std::string_view folder, int weaponId) {
    // The id is appended directly, so the folder must bring its own separator: "Guns/" and 7 give
    // "Guns/7".
    const std::string path = fmt::format("{}{}", folder, weaponId);
    return ScreenExists(path) ? SpawnScreen(path) : nullptr;
}

void SetPropertyVaule(float count, engine::Ref<engine::Transform> bar) {
    if (!bar) return;
    int index = 0;
    for (const auto& image : bar->GetObject()->GetComponentsInChildren<engine::Image>(true)) {
        // A fraction lights one more image: a count of 2.5 enables indexes 0, 1 and 2. Zero or
        // less disables them all, and a count above the number of images lights the whole bar.
        image->SetEnabled(static_cast<float>(index) < count);
        ++index;
    }
}

void ShowBeforeMainCamera(const engine::Component& part) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const auto root = part.GetTransform()->Root();
    for (const auto& canvas : root->GetObject()->GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->SetWorldCamera(camera);
    }
}
