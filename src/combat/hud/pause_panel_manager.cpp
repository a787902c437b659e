/*
 * Plays the clips that open and close the pause panel, and carries out the buttons that leave the
 * battle. The methods that play a clip return its length, which the caller uses to time what comes
 * next. Both leaving buttons go through CloseForLeaving first and change the scene or battle only
 * once the closing clip has had its time.
 */
#include "combat/hud/pause_panel_manager.h"

#include "combat/battle/practice_shoot_view.h"
#include "data/profile/player_proxy.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "gameplay/battle/level_exit.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "services/attribution_helper.h"

using engine::Tween;

namespace {

constexpr std::string_view kOpenClip = "ShootQuitFadeIn";
constexpr std::string_view kCloseClip = "ShootQuitOut";

void ReportInterruption() {
    const int stage = PlayerProxy::Instance().param().choosenFieldID;
    auto& attribution = kestrix::AttributionHelper::Instance();
    attribution.LogLevelEnd(stage, kestrix::LevelResult::interruption);
    // Stage 7 is logged as "7" together with "8", the number after it.
    attribution.LogStageEnd(std::to_string(stage), std::to_string(stage + 1), kestrix::StageResult::quit);
}

}  // namespace

void PausePanelManager::Describe(engine::Schema<PausePanelManager>& schema) {
    schema.Field("btnMain", &PausePanelManager::btnMain)
        .Field("btnReplay", &PausePanelManager::btnReplay)
        .Field("btnClose", &PausePanelManager::btnClose)
        .Field("mAnimation", &PausePanelManager::mAnimation)
        .Field("goPoint", &PausePanelManager::goPoint);
}

void PausePanelManager::OnCreate() {
    btnMain->onClick.Add(this, &PausePanelManager::OnClickBtnMain);
    btnReplay->onClick.Add(this, &PausePanelManager::OnClickBtnReplay);
    btnClose->onClick.Add(this, [this] {
        if (praShootView) praShootView->OnClickPause();
    });
}

float PausePanelManager::OnPause() {
    // Needed on each opening, because a replay switches this object off.
    goPoint->SetActive(true);
    mAnimation->Play(kOpenClip);
    return mAnimation->Length(kOpenClip);
}

float PausePanelManager::OnResume() {
    mAnimation->Play(kCloseClip);
    return mAnimation->Length(kCloseClip);
}

float PausePanelManager::CloseForLeaving() {
    if (praShootView) praShootView->Unfreeze();
    // The scale belongs to the engine and not to this panel, so a changed value would carry over
    // into the menus or the next battle.
    engine::Time::SetScale(1);
    return OnResume();
}

void PausePanelManager::OnClickBtnMain() {
    const float closing = CloseForLeaving();
    StaticObjectManager::safeReuse();
    ReportInterruption();
    // Given no owner, unlike the delay of the replay button, whose callback uses this component's
    // members.
    Tween::Delay(closing, LevelExit::ToMenusWithOpening);
}

void PausePanelManager::OnClickBtnReplay() {
    Tween::Delay(this, CloseForLeaving(), [this] {
        goPoint->SetActive(false);
        // Looked up when the delay ends and not when the button is tapped, since the battle may
        // have gone in the meantime.
        if (ShootMediator* battle = ShootMediator::Current()) {
            battle->OnReplay([](const std::string&) { OnLevelEnter(); });
        }
    });
}

void PausePanelManager::OnLevelEnter() {
    LevelStart::NextCombatStage();
}

void PausePanelManager::DoJob(int stageId) {
    LevelStart::Combat(stageId);
}
