/*
 * Fills in the win or the defeat side of the result screen, plays its sound and clip, logs the
 * outcome and passes the coins on to the player. ShowResult keeps the opener and hands over to
 * showWinOrLose; OnCreate must have run by then, because the clips play through mAnimation. The
 * buttons wired in Start lead to the combat view for a replay or close the screen through
 * EnterMainPanel.
 */
#include "combat/hud/win_or_lose_of_practice.h"

#include "combat/hud/battle_reward.h"
#include "combat/menus/cs_game_view.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/records/Stages.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/facade/app_facade.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "services/gms_ext.h"

using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

void WinOrLoseOfPractice::Describe(engine::Schema<WinOrLoseOfPractice>& schema) {
    schema.Field("preLevel", &WinOrLoseOfPractice::preLevel)
        .Field("currLevel", &WinOrLoseOfPractice::currLevel)
        .Field("nextLevel", &WinOrLoseOfPractice::nextLevel)
        .Field("curLevel_fail", &WinOrLoseOfPractice::curLevel_fail)
        .Field("kill_coin_win", &WinOrLoseOfPractice::kill_coin_win)
        .Field("headShot_coin_win", &WinOrLoseOfPractice::headShot_coin_win)
        .Field("hp_coin_win", &WinOrLoseOfPractice::hp_coin_win)
        .Field("level_coin_win", &WinOrLoseOfPractice::level_coin_win)
        .Field("kill_coin_fail", &WinOrLoseOfPractice::kill_coin_fail)
        .Field("headShot_coin_fail", &WinOrLoseOfPractice::headShot_coin_fail)
        .Field("hp_coin_fail", &WinOrLoseOfPractice::hp_coin_fail)
        .Field("level_coin_fail", &WinOrLoseOfPractice::level_coin_fail)
        .Field("allCoins_win", &WinOrLoseOfPractice::allCoins_win)
        .Field("allCoins_fail", &WinOrLoseOfPractice::allCoins_fail)
        .Field("failPanel", &WinOrLoseOfPractice::failPanel)
        .Field("btn_replay", &WinOrLoseOfPractice::btn_replay)
        .Field("btn_next", &WinOrLoseOfPractice::btn_next)
        .Field("btn_main_fail", &WinOrLoseOfPractice::btn_main_fail)
        .Field("goFx", &WinOrLoseOfPractice::goFx)
        .Method("AniEventEnter", &WinOrLoseOfPractice::AniEventEnter);
}

void WinOrLoseOfPractice::OnCreate() {
    mAnimation = GetComponent<engine::ClipPlayer>();
}

void WinOrLoseOfPractice::Start() {
    if (const auto canvas = GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::Main());
    btn_replay->onClick.Add(this, &WinOrLoseOfPractice::OnPlay);
    btn_next->onClick.Add(this, &WinOrLoseOfPractice::EnterMainPanel);
    btn_main_fail->onClick.Add(this, &WinOrLoseOfPractice::EnterMainPanel);
}

void WinOrLoseOfPractice::ShowResult(engine::Ref<GameView> opener, const PlayerShootParam& result,
                                     std::function<void()>) {
    view = opener;
    showWinOrLose(result);
}

void WinOrLoseOfPractice::showWinOrLose(const PlayerShootParam& param) {
    // The menu root holds the combat view that replays.
    csView = engine::FindComponent<CsGameView>();
    const auto* stage = kestrix::DataService::Instance().stageDatas().Find(param.stageId);
    // A stage that is not in the data gets an empty reward, so the coin labels read 0 and so does
    // the total.
    const BattleReward reward = stage ? BattleReward::For(*stage, param) : BattleReward{};
    // For example, 40 for kills, 20 for head shots, 15 for hit points and 100 for the stage make
    // 175.
    const int total = reward.kills + reward.headShots + reward.hitPoints + reward.stage;
    const bool sound = SoundController::IsSoundOn();

    // Every outcome but Win takes the defeat branch.
    if (param.winLose == WinOrLose::Win) {
        currLevel->SetText(std::to_string(param.stageId));
        // Stage 5 is shown between 4 and 6; stage 1 has nothing before it, so that label is blank.
        preLevel->SetText(param.stageId > 1 ? std::to_string(param.stageId - 1) : "");
        nextLevel->SetText(std::to_string(param.stageId + 1));
        kill_coin_win->SetText(std::to_string(reward.kills));
        headShot_coin_win->SetText(std::to_string(reward.headShots));
        hp_coin_win->SetText(std::to_string(reward.hitPoints));
        level_coin_win->SetText(std::to_string(reward.stage));
        allCoins_win->SetText(std::to_string(total));
        if (sound) SoundManager::Instance().Play(SoundEnum::SE_CLASSIC_RESULT_WIN);
        // The horizontal version plays no clip here, so the burst can start at once; the other one
        // waits until the win clip has run its length.
        if (UIManager::isHorizontalVersion) {
            PlaySettleFx();
        } else {
            mAnimation->Play("SettlementPanelWinAni");
            engine::Tween::Delay(this, mAnimation->Length("SettlementPanelWinAni"), [this] { PlaySettleFx(); });
        }
        kestrix::GMSExt::LogCSLevelWin(param.stageId);
    } else {
        curLevel_fail->SetText(std::to_string(param.stageId));
        kill_coin_fail->SetText(std::to_string(reward.kills));
        headShot_coin_fail->SetText(std::to_string(reward.headShots));
        hp_coin_fail->SetText(std::to_string(reward.hitPoints));
        level_coin_fail->SetText("0");
        allCoins_fail->SetText(std::to_string(total));
        failPanel->SetActive(true);
        if (sound) SoundManager::Instance().Play(SoundEnum::SE_RESULT_LOSE);
        if (!UIManager::isHorizontalVersion) mAnimation->Play("SettlementPanelloseAni");
        kestrix::GMSExt::LogCSLevelFail(param.stageId);
    }
    // Both outcomes end here with the total that their label shows. Each call of this method hands
    // it over again, so one battle must call it once.
    Player::instance().SetCoins(total, "Battle End Gold");
}

// Makes two copies of goFx under the panel and turns the second into the mirror image of the
// first. A copy at x = -300 turned by 30 about y gets a partner at x = 300 turned by -30. Without
// goFx there is no burst.
void WinOrLoseOfPractice::PlaySettleFx() {
    if (!goFx) return;
    go_fx_left = engine::Instantiate(goFx, GetTransform());
    go_fx_right = engine::Instantiate(goFx, GetTransform());
    const engine::Vec3 place = go_fx_left->GetTransform()->LocalPosition();
    go_fx_right->GetTransform()->SetLocalPosition({-place.x, place.y, place.z});
    const engine::Vec3 turn = go_fx_left->GetTransform()->LocalEuler();
    go_fx_right->GetTransform()->SetLocalEuler({turn.x, -turn.y, turn.z});
    if (const auto left = go_fx_left->GetComponentInChildren<engine::ParticleSystem>()) left->Play();
    // The right one follows a second later. The lambda holds its own reference and checks it,
    // since EnterMainPanel may have destroyed the copy by then.
    engine::Tween::Delay(this, 1, [right = go_fx_right] {
        if (!right) return;
        if (const auto particles = right->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    });
}

// csView is null when showWinOrLose found no CsGameView; the press then does nothing.
void WinOrLoseOfPractice::OnPlay() {
    if (csView) csView->OnLevelEnter();
}

void WinOrLoseOfPractice::EnterMainPanel() {
    // The content of the view that opened it shows again, or the menus would come back blank.
    const auto parent = GetTransform()->Parent();
    // The parent's first child counts as that content, so the order of the children there matters.
    if (const auto content = parent ? parent->Child(0) : nullptr) content->GetObject()->SetActive(true);
    engine::Destroy(GetObject());
    if (go_fx_left) engine::Destroy(go_fx_left);
    if (go_fx_right) engine::Destroy(go_fx_right);
    // Sent last, when the content is back and the panel and its bursts have been given up.
    AppFacade::Instance().SendNotification(EventsEnum::kReady);
}

void WinOrLoseOfPractice::AniEventEnter() {
    if (!UIManager::isHorizontalVersion) SoundManager::Instance().Play(SoundEnum::UI_TURN_OUT);
}
