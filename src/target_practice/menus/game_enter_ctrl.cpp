/*
 * Manages the menu button that leads into a combat stage. OnEnter, which BtnEnterEvent forwards
 * to, compares two counts of PlayerProxy with the limits 15 and 20: both decide whether the button
 * stands, and maxlevel picks its clip. PlayAni keeps the unlocked clip going through delayed calls
 * to itself. A click runs OnLevelEnter, which passes the next stage to loadScene, so that function
 * has to be set beforehand.
 */
#include "target_practice/menus/game_enter_ctrl.h"

#include <fmt/format.h>

#include "data/profile/player_proxy.h"
#include "data/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/timers.h"
#include "gameplay/battle/level_start.h"
#include "services/gms_ext.h"

namespace {

constexpr std::string_view kUnlockedKey = "UNLOCK_ENTER_BTN";
constexpr std::string_view kUnlockClip = "BtnEnterOnUnlock";
constexpr float kUnlockedInterval = 2;

std::string LevelText(int level) {
    return fmt::format("{}{}", "LV. ", level);
}

}  // namespace

void GameEnterCtrl::Describe(engine::Schema<GameEnterCtrl>& schema) {
    schema.Field("btn_Enter", &GameEnterCtrl::btn_Enter)
        .Field("text", &GameEnterCtrl::text)
        .Field("curLevel", &GameEnterCtrl::curLevel)
        .Field("mAnim", &GameEnterCtrl::mAnim)
        .Field("LOCKED_ANI", &GameEnterCtrl::LOCKED_ANI)
        .Field("UNLOCKED", &GameEnterCtrl::UNLOCKED)
        .Method("OnEnter", &GameEnterCtrl::OnEnter);
}

void GameEnterCtrl::OnCreate() {
    btn_Enter->onClick.Add(this, &GameEnterCtrl::OnLevelEnter);
}

void GameEnterCtrl::OnEnter() {
    const PlayerProxy& proxy = PlayerProxy::Instance();
    const int maxL = proxy.maxlevel();
    const int combatPassed = proxy.maxLevelPractice();
    if (UIManager::isOpenPractical && combatPassed < btnUnlockLv) {
        const bool shown = maxL >= btnShowLv;
        GetObject()->SetActive(shown);
        // With maxlevel 17 and maxLevelPractice 3 the button stands, shows "LV. 4" and "LV. 20",
        // and is not made clickable here; from maxlevel 20 on it is.
        if (shown) {
            curLevel->SetText(LevelText(combatPassed + 1));
            text->SetText(LevelText(btnUnlockLv));
            if (maxL >= btnUnlockLv) btn_Enter->SetInteractable(true);
        }
    } else {
        GetObject()->SetActive(false);
    }
    if (!UIManager::isOpenPractical || maxL < btnShowLv) return;
    if (maxL < btnUnlockLv) return PlayAni(mAnim, LOCKED_ANI, 0, false);
    if (maxL == btnUnlockLv && !engine::Preferences::HasKey(kUnlockedKey)) {
        // Written before the clip plays, so the next OnEnter goes straight to the unlocked loop. A
        // player already past 20 gets that loop too, without the unlock clip, the log entry or the
        // key.
        engine::Preferences::SetInt(kUnlockedKey, 1);
        PlayAni(mAnim, std::string(kUnlockClip), 0, false);
        kestrix::GMSExt::LogUnlockCS();
        // The extra 0.1 second lets the unlock clip end before the loop takes over the same
        // player.
        kestrix::Game::DelayedCall(
            this, [this] { PlayAni(mAnim, UNLOCKED, kUnlockedInterval, true); }, mAnim->Length(kUnlockClip) + 0.1f);
        return;
    }
    PlayAni(mAnim, UNLOCKED, kUnlockedInterval, true);
}

void GameEnterCtrl::PlayAni(engine::Ref<engine::ClipPlayer> animation, const std::string& clipName, float interval,
                            bool loop) {
    if (!animation) return;
    animation->Play(clipName);
    if (!loop) return;
    // A clip of 1.5 seconds with an interval of 2 starts again every 3.5 seconds. The call is tied
    // to the clip player, not to this component.
    kestrix::Game::DelayedCall(
        animation.Get(), [this, animation, clipName, interval] { PlayAni(animation, clipName, interval, true); },
        animation->Length(clipName) + interval);
}

void GameEnterCtrl::OnLevelEnter() {
    if (!loadScene) return;
    // Taken once, so that the loader and the log get the same id. The temporary gold is cleared
    // before the stage is loaded.
    const int stage = LevelStart::NextStageId();
    UIManager::TempGolds = 0;
    loadScene(stage);
    kestrix::GMSExt::LogCSLevelEnter(stage);
}

void BtnEnterEvent::Describe(engine::Schema<BtnEnterEvent>& schema) {
    schema.Field("gameEnterCtrl", &BtnEnterEvent::gameEnterCtrl).Method("OnBtnEnter", &BtnEnterEvent::OnBtnEnter);
}

void BtnEnterEvent::OnBtnEnter() {
    if (gameEnterCtrl) gameEnterCtrl->OnEnter();
}
