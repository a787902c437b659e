/*
 * Runs the quit dialog as a small state machine: `Status` moves through fade-in and fade-out, and
 * the back key and the opening calls consult it. Opening over a target-practice battle pauses that
 * battle and keeps it in `view` until the fade-out ends and resumes it. Replaying or going home
 * first marks the battle in `sentAway`, then fades, then leaves after a real-time delay. A second
 * set of methods uses a plain fade and never pauses.
 */
#include "ui/menus/quit_view.h"

#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/global.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/i_pausable_level.h"
#include "gameplay/battle/level_exit.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/targets/target_manager.h"
#include "ui/widgets/back_key.h"

using engine::Ref;
using engine::Tween;
using QV::Sound::SoundEnum;
using QV::Sound::SoundManager;

namespace {

constexpr std::string_view kMenuFormOut = "GameQuitFadeOut";
constexpr std::string_view kBattleFormOut = "ShootQuitOut";
constexpr char kCloseSound[] = "UI_SETTINGMISS";
constexpr float kReplayDelay = 0.8f;
constexpr float kPlainLeaveDelay = 0.2f;

/// Null in the menus and in combat.
ShootMediator* TargetPracticeBattle() {
    ShootMediator* battle = ShootMediator::Current();
    return battle && battle->gameType == GameType::TargetPractice ? battle : nullptr;
}

}  // namespace

void QuitView::Describe(engine::Schema<QuitView>& schema) {
    schema.Field("btnClose", &QuitView::btnClose)
        .Field("btnCancel", &QuitView::btnCancel)
        .Field("btnQuit", &QuitView::btnQuit)
        .Field("btnContinue", &QuitView::btnContinue)
        .Field("btnHome", &QuitView::btnHome)
        .Field("txtContent", &QuitView::txtContent)
        .Field("children", &QuitView::children)
        .Field("GameQuit", &QuitView::GameQuit)
        .Field("ShootQuit", &QuitView::ShootQuit)
        .Field("t_FadeInOut", &QuitView::t_FadeInOut)
        .Field("aniGameQuit", &QuitView::aniGameQuit)
        .Field("aniShootQuit", &QuitView::aniShootQuit)
        .Field("animCtrl", &QuitView::animCtrl);
}

void QuitView::Start() {
    ShowChildren(false);
    btnClose->onClick.Add(this, &QuitView::CanelShootQuit);
    btnCancel->onClick.Add(this, &QuitView::CanelGameQuit);
    btnContinue->onClick.Add(this, &QuitView::Repaly);
    btnQuit->onClick.Add(this, [this] { Quit(aniGameQuit, kMenuFormOut); });
    btnHome->onClick.Add(this, [this] { Quit(aniShootQuit, kBattleFormOut); });
    txtContent->SetText(Global::isCnVersion ? "退出?" : "QUIT?");
}

void QuitView::Update() {
    if (engine::Input::KeyDown(engine::Key::Back)) AnswerBackKey();
    // A countdown that was under way would start the timer.
    if (view) SetTimerEnabled(false);
}

void QuitView::AnswerBackKey() {
    // Only a fully open dialog is closed by the key. During either fade `IsClosed` is false as
    // well, so the press is dropped.
    if (Status == QuitStatus::FadeIn_End) return ShootQuit->ActiveSelf() ? CanelShootQuit() : CanelGameQuit();
    if (!IsClosed() || BackKey::PressFrontmost()) return;
    if (TargetPracticeBattle() || (!UIManager::isEnterShop && BackKey::QuitsHere())) showQuit_View();
}

void QuitView::showQuit_View() {
    if (!IsClosed()) return;
    const ShootMediator* battle = TargetPracticeBattle();
    // A battle already on its way out is still current until the delayed call runs; pausing it now
    // would interfere with that departure.
    if (battle && sentAway && battle->baseView == sentAway) return;
    const bool battleForm = battle != nullptr;
    if (battleForm) PauseOrStart(true);
    ShowForm(battleForm);
    BeginFade(FadeIn(battleForm ? AnimUtility::SafePlay(aniShootQuit, "ShootQuitFadeIn")
                                : AnimUtility::SafePlay(aniGameQuit, "GameQuitFadeIn")));
}

void QuitView::CanelGameQuit() {
    OnFadeOut(aniGameQuit, kMenuFormOut);
}

void QuitView::CanelShootQuit() {
    OnFadeOut(aniShootQuit, kBattleFormOut);
}

void QuitView::Repaly() {
    // Marking comes before the fade, so a second press cannot schedule another replay.
    if (const ShootMediator* battle = TargetPracticeBattle(); battle && !SendAway(*battle)) return;
    CanelShootQuit();
    // The battle is looked up again after the delay, since it may have gone by then. The level's
    // ID is copied into the callback before `OnReplay` runs, so the callback does not depend on
    // the battle.
    Tween::Delay(kReplayDelay, [] {
        if (ShootMediator* battle = TargetPracticeBattle()) {
            battle->OnReplay([level = battle->challenge->ID](const std::string&) { worker(level); });
        }
    }).RealTime();
}

void QuitView::worker(int levelId) {
    LevelStart::TargetPractice(levelId);
}

void QuitView::Quit(Ref<engine::ClipPlayer> ani, std::string_view clip) {
    SoundManager::Instance().Play(SoundEnum::UI_BUTTON);
    const ShootMediator* battle = TargetPracticeBattle();
    if (!battle) return engine::Application::Quit();
    if (!SendAway(*battle)) return;

    // The clip's length times both the fade and the departure.
    const float seconds = OnFadeOut(ani, clip);
    StaticObjectManager::safeReuse();
    Tween::Delay(seconds, LevelExit::ToMenusWithOpening).RealTime();
}

void QuitView::showQuitView() {
    // Any state but closed is treated as a request to close, and `PlainFadeOut` then acts only if
    // the fade-in has finished.
    if (!IsClosed()) return PlainFadeOut();
    ShowForm(TargetPracticeBattle() != nullptr);
    ShowChildren(true);
    animCtrl->Play("Quit_FadeIn");
    BeginFade(FadeIn(t_FadeInOut));
}

void QuitView::Cancel() {
    SoundManager::Instance().Play(kCloseSound);
    PlainFadeOut();
}

void QuitView::Quit() {
    SoundManager::Instance().Play(SoundEnum::UI_BUTTON);
    const ShootMediator* battle = TargetPracticeBattle();
    if (!battle) return engine::Application::Quit();
    if (!SendAway(*battle)) return;

    // Over a fully open dialog this call starts the closing fade, because `showQuitView` toggles.
    showQuitView();
    StaticObjectManager::safeReuse();
    Tween::Delay(kPlainLeaveDelay, LevelExit::ToMenus).RealTime();
}

void QuitView::ShowForm(bool battleForm) {
    ShootQuit->SetActive(battleForm);
    GameQuit->SetActive(!battleForm);
}

void QuitView::ShowChildren(bool shown) {
    for (const Ref<engine::Object>& child : children) child->SetActive(shown);
}

float QuitView::OnFadeOut(Ref<engine::ClipPlayer> ani, std::string_view clip) {
    SoundManager::Instance().Play(kCloseSound);
    const float seconds = AnimUtility::SafePlay(ani, clip);
    BeginFade(FadeOut(seconds));
    return seconds;
}

void QuitView::PlainFadeOut() {
    if (Status != QuitStatus::FadeIn_End) return;
    animCtrl->Play("Quit_FadeOut");
    BeginFade(FadeOut(t_FadeInOut));
}

void QuitView::BeginFade(engine::Routine next) {
    // Without this stop the older routine would go on writing `Status`: cancelling 0.1 seconds
    // into a 0.2 second fade-in would otherwise be followed by `FadeIn_End` in the middle of the
    // fade-out.
    fade.Stop();
    fade = StartRoutine(std::move(next));
}

engine::Routine QuitView::FadeIn(float seconds) {
    Status = QuitStatus::FadeIn_Begin;
    co_await engine::RealSeconds(seconds);
    Status = QuitStatus::FadeIn_End;
}

engine::Routine QuitView::FadeOut(float seconds) {
    Status = QuitStatus::FadeOut_Begin;
    co_await engine::RealSeconds(seconds);
    Status = QuitStatus::FadeOut_End;
    // Does nothing when no battle is held, as after a menu form or a plain fade.
    PauseOrStart(false);
    ShowChildren(false);
    GameQuit->SetActive(false);
    ShootQuit->SetActive(false);
}

bool QuitView::SendAway(const ShootMediator& battle) {
    // An empty `sentAway` must not count as a match, or a battle with an empty `baseView` would be
    // refused on its first departure.
    if (sentAway && sentAway == battle.baseView) return false;
    sentAway = battle.baseView;
    return true;
}

void QuitView::PauseOrStart(bool pause) {
    // The clock's state is captured only when no battle is held yet. Capturing again during a
    // pause would read the stopped clock and lose the fact that it had been running.
    if (pause && !view) {
        view = TargetPracticeBattle()->baseView;
        const auto level = view ? view->GetComponent<IPausableLevel>() : nullptr;
        clockWasRunning = level && level->TimerEnabled();
    }
    if (!view) return;

    view->OnPause(pause);
    // The clock runs again only if it ran: during the start countdown it waits for the countdown's end.
    SetTimerEnabled(!pause && clockWasRunning);
    if (view->targetMgr) view->targetMgr->OnPauseOrStart(view->mMediator->CurPlayer->curRound, pause ? 0.0f : 1.0f);
    if (const auto level = view->GetComponent<IPausableLevel>()) level->PauseTargetCounters(pause);
    if (!pause) view = nullptr;
}

// Requires a non-empty `view`, which both callers test first. Levels without a time limit are left
// alone.
void QuitView::SetTimerEnabled(bool enabled) const {
    const auto level = view->GetComponent<IPausableLevel>();
    if (level && level->HasTimeLimit()) level->SetTimerEnable(enabled);
}
