/*
 * Shows the backdrop of the menus and a header with the player's dollars and diamonds. Refresh
 * reads the amounts from Player each time the component is enabled, and brings the shop's marker
 * up to date with them; a change in between needs another call. Start ties the canvas to the main
 * camera, and plays the header's clip when the previous scene was the splash scene.
 */
#include "target_practice/menus/game_bg_view.h"

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/Weapons.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framerate_controller.h"
#include "framework/global.h"
#include "framework/scene_name.h"

void GameBGView::Describe(engine::Schema<GameBGView>& schema) {
    schema.Field("bgImg", &GameBGView::bgImg)
        .Field("winBg", &GameBGView::winBg)
        .Field("loseBg", &GameBGView::loseBg)
        .Field("dollarTxt", &GameBGView::dollarTxt)
        .Field("diamondTxt", &GameBGView::diamondTxt)
        .Field("ani", &GameBGView::ani)
        .Field("tipPoint", &GameBGView::tipPoint)
        .Field("goDiamond", &GameBGView::goDiamond);
}

void GameBGView::Start() {
    // As an overlay it would hide the screens that stand before the camera.
    GetComponent<engine::Canvas>()->SetWorldCamera(engine::Camera::Main());
    if (FramerateController::preScene == SceneName::SplashScene) PlayAni();
}

void GameBGView::PlayAni() {
    constexpr std::string_view kClip = "EnterMapViewAni";
    // The speed belongs to the clip's state and is set before the clip plays: at 0.7, a clip of
    // 0.7 seconds takes one second.
    ani->State(kClip)->speed = 0.7f;
    ani->Play(kClip);
}

void GameBGView::Refresh() {
    if (UIManager::isOpenBackPack) goDiamond->SetActive(false);
    diamondTxt->SetText(std::to_string(Player::instance().diamonds()));
    dollarTxt->SetText(Global::CurrencyScaleConversion(Player::instance().dollars()));
    CheckWeaponState();
}

void GameBGView::CheckWeaponState() {
    if (!UIManager::isOpenBackPack) return;
    const Player& player = Player::instance();
    bool marked = false;
    for (const auto& [id, weapon] : kestrix::DataService::Instance().weapons()) {
        marked |=
            weapon->iscommon() && player.weapons(id) == kestrix::data::InStock && weapon->price() >= player.dollars();
    }
    // Set once after the loop from a flag that starts false, so the marker also goes out when no
    // weapon matches or the table is empty.
    tipPoint->SetActive(marked);
}

void GameBGView::showWinOrLoseBg(const PlayerShootParam& param) {
    // Back to white first, so that a tint set earlier does not carry over to the result's picture.
    bgImg->SetColor(engine::kWhite);
    bgImg->SetSprite(param.winLose == WinOrLose::Win ? winBg : loseBg);
}
