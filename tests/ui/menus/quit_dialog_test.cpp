/*
 * Checks what the back key and the quit notification do in the menus, in a combat stage and in a
 * timed practice level. Keys are queued into the engine's input and notifications go through the
 * facade, so the dialogs are reached as in play. Most steps are followed by 0.3 seconds, which
 * lets a fade finish before the next check.
 */
#include "data/records/table_rows.h"
#include "data/ui_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "framework/facade/app_facade.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/i_pausable_level.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "ui/menus/menu_test.h"
#include "ui/menus/quit_view.h"

namespace {

// Stands in for a practice level and just records what the dialog asks of it, so the test can read
// and set both flags directly.
struct FakeLevel : engine::Component, IPausableLevel {
    bool HasTimeLimit() const override { return true; }
    bool TimerEnabled() const override { return timerRuns; }
    void SetTimerEnable(bool enable) override { timerRuns = enable; }
    void PauseTargetCounters(bool isPause) override { signsPaused = isPause; }

    bool timerRuns = true, signsPaused = false;
};

class QuitDialog : public MenuTest {
protected:
    void PressBack() {
        // Press and release get a step each, so that they do not fall into the same frame.
        for (const bool down : {true, false}) {
            engine::Input::QueueKey(engine::Key::Back, down);
            Step();
        }
        StepSeconds(0.3f);
    }

    /// As the quit button of a shooting ground's HUD does.
    void AskToQuit() {
        AppFacade::Instance().SendNotification(EventsEnum::kQuit);
        StepSeconds(0.3f);
    }

    void EnterCombat() {
        ASSERT_TRUE(LevelStart::Combat(1));
        StepSeconds(10);
        ASSERT_TRUE(ShootMediator::Current());
    }
};

TEST_F(QuitDialog, TheBackKeyAsksFromTheMapAndClosesItAgainWhileTimeStandsStillButNotInTheShop) {
    PressBack();
    EXPECT_FALSE(Shows("GameQuit")) << "with no map in front it asks nothing";
    OpenPracticeMenus();
    UIManager::isEnterShop = true;
    PressBack();
    EXPECT_FALSE(Shows("GameQuit"));
    UIManager::isEnterShop = false;

    // With the time scale at 0 the dialog still has to open and close, so its fade cannot depend
    // on scaled time.
    engine::Time::SetScale(0);
    PressBack();
    ASSERT_TRUE(Shows("GameQuit"));
    PressBack();
    EXPECT_FALSE(Shows("GameQuit")) << "the key closes what it opened";
    // This opens the dialog again. "No" starts the fade, and the key that follows at once must not
    // bring the dialog back.
    PressBack();
    Press("No");
    PressBack();
    EXPECT_FALSE(Shows("GameQuit")) << "a key during the fade is ignored";

    AppFacade::Instance().SendNotification(EventsEnum::kQuit);
    StepSeconds(0.3f);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Press("Yes");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(QuitDialog, WithThePlainFadeASecondCallClosesWhatTheFirstOpened) {
    for (const bool open : {true, false}) {
        engine::FindComponent<QuitView>()->showQuitView();
        StepSeconds(0.3f);
        EXPECT_EQ(Shows("GameQuit"), open);
        EXPECT_EQ(Shows("QuitRootPaneNew/Shade"), open);
    }
}

TEST_F(QuitDialog, TheBackKeyPausesACombatStageAndResumesItWithoutAskingToQuit) {
    EnterCombat();
    PressBack();
    EXPECT_FALSE(Shows("GameQuit"));
    EXPECT_TRUE(Shows("PausePanelCS/Point"));
    PressBack();
    StepSeconds(0.3f);
    EXPECT_FALSE(Shows("PausePanelCS/Point"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(QuitDialog, HoldsATimedPracticeLevelUntilItHasFadedAndCanLeaveIt) {
    EnterCombat();
    ShootMediator& battle = *ShootMediator::Current();
    // A copy, so the time limit can be set without changing the battle's own challenge. The view
    // is given its address, so it has to stay in scope while the level is used.
    ProChallengeData timed = *battle.challenge;
    timed.ConstraintType = Enum_ConstraintType::Time;
    battle.gameType = GameType::TargetPractice;
    battle.baseView->proChallengData = &timed;
    const auto level = battle.baseView->GetObject()->AddComponent<FakeLevel>();

    AskToQuit();
    // The clock is set running by hand after the dialog has opened, which shows that Resume itself
    // holds it until the fade is over.
    level->timerRuns = true;
    Press("ShootQuit/Panel/Resume");
    EXPECT_TRUE(level->signsPaused);
    EXPECT_FALSE(level->timerRuns);
    StepSeconds(0.3f);
    EXPECT_FALSE(level->signsPaused);
    EXPECT_TRUE(level->timerRuns);

    // Opened during the start countdown, it leaves the clock for the countdown's end to start.
    level->timerRuns = false;
    AskToQuit();
    Press("ShootQuit/Panel/Resume");
    StepSeconds(0.3f);
    EXPECT_FALSE(level->signsPaused);
    EXPECT_FALSE(level->timerRuns);

    AskToQuit();
    Press("ShootQuit/Panel/Choices/Home");
    // Home has to lead back to the map, where the back key asks about leaving the game again.
    ASSERT_TRUE(StepUntil([] { return Shows("MainMapPanel"); }));
    PressBack();
    EXPECT_TRUE(Shows("GameQuit"));
}

}  // namespace
