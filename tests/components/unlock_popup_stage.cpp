/*
 * Drives the game from its splash scene to the menus and opens the unlock popup there, once. Start
 * loads the scene, and Update counts steps until the menus have settled, then hides their content,
 * spawns the result screen and fills its popup.
 */
#include "components/unlock_popup_stage.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Weapons.pb.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "target_practice/menus/game_view.h"
#include "target_practice/shop/unlock_panel.h"
#include "ui/menus/menu_spawn.h"

namespace {

constexpr int kSettleSteps = 60;

}  // namespace

void UnlockPopupStage::Describe(engine::Schema<UnlockPopupStage>& schema) {
    schema.Field("weapons", &UnlockPopupStage::weapons).Field("dollars", &UnlockPopupStage::dollars);
}

void UnlockPopupStage::Start() {
    // The load would otherwise remove this object, and Update could never open the popup.
    GetObject()->SurviveLoads();
    engine::Scenes::Load("Splash");
}

void UnlockPopupStage::Update() {
    // Steps count only while "Game" is the active scene, so the popup opens on the 60th of them.
    if (opened || engine::Scenes::ActiveName() != "Game" || ++stepsInMenus < kSettleSteps) return;
    // Set before the early returns below, so a failed attempt is not repeated.
    opened = true;
    // Comes before the popup is spawned, so that it opens on the new sum.
    if (dollars >= 0) Player::instance().SetDollars(dollars);
    const auto view = engine::FindComponent<GameView>();
    if (!view) return;
    // As a result panel does, it stands in for the content of the menus.
    if (view->GetTransform()->ChildCount() > 0) view->GetTransform()->Child(0)->GetObject()->SetActive(false);
    const auto result = SpawnScreen("Tests/UnlockPopupResult", view->GetTransform());
    if (!result) return;
    const auto popup = result->GetComponentInChildren<UnlockPanel>();
    if (!popup || weapons.empty()) return;
    if (weapons.size() == 1) {
        const auto* weapon = kestrix::DataService::Instance().weapons().Find(weapons.front());
        // An unknown id leaves the result screen up without starting the popup.
        if (!weapon) return;
        popup->OnShow(*weapon, weapon->name());
    } else {
        popup->BatchActive(weapons);
    }
    popup->PopupAni(weapons.size() > 1);
}
