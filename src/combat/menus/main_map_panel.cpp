/*
 * Shows the player's coins less those still waiting to fly in, and adds them once the flight ends.
 * The amount held back is the shared UIManager::TempGolds, and a broadcast position message starts
 * the flight.
 */
#include "combat/menus/main_map_panel.h"

#include "data/profile/player.h"
#include "data/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/sound/sound_manager.h"
#include "ui/menus/level_item.h"
#include "ui/widgets/fly_icon_anim.h"

void MainMapPanel::Describe(engine::Schema<MainMapPanel>& schema) {
    schema.Field("btnEnter", &MainMapPanel::btnEnter)
        .Field("goldText", &MainMapPanel::goldText)
        .Field("flyIconCtrl", &MainMapPanel::flyIconCtrl)
        .Field("startPos", &MainMapPanel::startPos);
}

void MainMapPanel::OnCreate() {
    Messenger::AddListener(Events::kHandlePosition, this, &MainMapPanel::OnHandlePos);
    // With 500 coins of which 50 are still to fly, the counter opens at 450 and reaches 500 when
    // the flight completes.
    OnRefreshGoldText(Player::instance().coins() - UIManager::TempGolds);
}

void MainMapPanel::Start() {
    if (const auto camera = engine::Camera::Main()) GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    btnEnter->onClick.Add(this, &MainMapPanel::OnEnterChangeWeaponPanel);
}

void MainMapPanel::OnDestroy() {
    // Coins whose flight never ran must not be held back from the next counter.
    UIManager::TempGolds = 0;
}

void MainMapPanel::OnRefreshGoldText(int golds) {
    goldText->SetText(Global::CurrencyScaleConversion(golds));
}

void MainMapPanel::OnEnterChangeWeaponPanel() {
    QV::Sound::SoundManager::Instance().Play(QV::Sound::SoundEnum::UI_BUTTON);
    const auto panel = nudra::Utils::Spawn("UnPack/ChangeWepoanPanel");
    // If the weapon panel can't be made, the player stays on this screen.
    if (!panel) return;
    panel->GetComponent<MenuScreen>()->view = view;
    engine::Destroy(GetObject());
}

void MainMapPanel::OnHandlePos(engine::Ref<LevelItem> item) {
    startPos->SetPosition(item->startPos->Position());
    // The cell's world position may bring its own depth along, so only the local x and y are kept.
    startPos->SetLocalPosition(engine::WithZ(startPos->LocalPosition().XY()));
    UIManager::TempGolds = 0;

    // The stage id is taken now, to be compared with the cell's id on landing.
    flyIconCtrl->Complete = [this, item, stage = item->StageId()] {
        // The map may have been scrolled meanwhile, and the cell given to another stage.
        if (item && item->StageId() == stage) item->HideGoldIcon();
        OnRefreshGoldText(Player::instance().coins());
    };
    flyIconCtrl->Play();
}
