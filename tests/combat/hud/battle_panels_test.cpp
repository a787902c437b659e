/*
 * Presses the buttons of the pause, revive and award panels during a fight and checks what the
 * game does next. Time::Scale() is the state to watch: it is 0 while a pause or revive panel holds
 * the game, and closing the panel has to bring it back to 1. Stepping goes on in a frozen game, so
 * countdowns and videos still finish. Several tests act before a clip or video has ended, because
 * late effects show up there.
 */
#include "combat/hud/award_room_manager.h"
#include "combat/hud/item_buff_controller.h"
#include "framework/facade/events.h"
#include "framework/sound/sound_controller.h"
#include "support/log_capture.h"
#include "ui/hud/hud_test.h"

namespace {

using engine::Time;

class PausePanel : public HudTest {
protected:
    // Half a second outlasts the opening clip, after which the freeze comes. A failed assertion
    // returns from this helper only, and the test goes on.
    void Pause() {
        Press("PracticeShootRoot/Pause");
        StepSeconds(0.5f);
        ASSERT_EQ(Time::Scale(), 0);
    }
};

TEST_F(PausePanel, ClosingAtOnceLeavesTheGameRunning) {
    EnterStage(1);
    Press("PracticeShootRoot/Pause");
    ASSERT_EQ(Time::Scale(), 1) << "the freeze waits for the panel's clip";
    Press("Resume");
    // Long enough for a freeze left pending by the closed panel to strike, if closing had not
    // called it off.
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(view->shooter->isStopShoot);
    EXPECT_FALSE(Shows("Resume"));
}

TEST_F(PausePanel, LeadsHomeEvenBeforeTheFreeze) {
    EnterStage(1);
    Press("PracticeShootRoot/Pause");
    Press("Choices/Home");
    Press("Resume");
    ASSERT_TRUE(StepUntil([] { return engine::Scenes::ActiveName() == "Game"; }));
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("Resume"));
    EXPECT_FALSE(Shows("BattleResultPanelVertical"));
}

// With one stage passed, a replay from stage 1 leads on to stage 2.
TEST_F(PausePanel, ReplaysTheNextUnpassedStageAndWorksThere) {
    PlayerProxy::Instance().SetMaxLevelPractice(1);
    EnterStage(1);
    Pause();
    Press("Choices/Replay");
    // The old view must be gone first, or the checks below could still read the fight just left.
    ASSERT_TRUE(StepUntil([this] { return !view; }));
    WaitForFight();
    EXPECT_EQ(TextOf("RoomStrip/Level"), "Level 2");

    Pause();
    Press("Choices/Sound");
    EXPECT_FALSE(SoundController::IsSoundOn());
    Press("Resume");
    EXPECT_EQ(Time::Scale(), 1);
}

class RevivePanel : public HudTest {
protected:
    void FallAfter(int stagesPassed) {
        PlayerProxy::Instance().SetMaxLevelPractice(stagesPassed);
        EnterStage(1);
        Fall();
    }
    void Fall() {
        // Full life is 100, as the revive test reads back, so a single hit of 500 is enough.
        Messenger::Broadcast(Events::kHitPlayer, 500, false);
        Step(2);
    }
};

TEST_F(RevivePanel, RestoresFullLifeOnce) {
    FallAfter(8);
    EXPECT_EQ(TextOf("Seconds"), "10");
    // Two seconds more than the countdown has: it must run although the game is frozen, and stop
    // at 0 instead of going below.
    StepSeconds(12);
    EXPECT_EQ(TextOf("Seconds"), "0");
    EXPECT_EQ(Time::Scale(), 0);

    Press("Content/Revive");
    ASSERT_TRUE(StepUntil([] { return !Shows("RelivePanel"); }, kVideoSeconds));
    EXPECT_EQ(Fighter().curHp, 100);
    EXPECT_EQ(Time::Scale(), 1);

    // The offer is made once in a fight, so the second fall ends the match.
    Fall();
    EXPECT_FALSE(Shows("RelivePanel"));
    EXPECT_TRUE(view->mMediator->MatchEnded());
}

TEST_F(RevivePanel, TakesThePlaceOfAPauseThatIsStillOpening) {
    PlayerProxy::Instance().SetMaxLevelPractice(8);
    EnterStage(1);
    Press("PracticeShootRoot/Pause");
    Fall();
    // The pause was still opening at the fall. By now its clip is over, and the scale of 0 belongs
    // to the revive panel alone.
    StepSeconds(1);
    EXPECT_FALSE(Shows("Resume"));
    EXPECT_EQ(Time::Scale(), 0);

    Press("Content/Revive");
    ASSERT_TRUE(StepUntil([] { return !Shows("RelivePanel"); }, kVideoSeconds));
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(view->shooter->isStopShoot);
}

TEST_F(RevivePanel, IsNotOfferedBeforeTheEighthStageIsPassed) {
    FallAfter(7);
    EXPECT_FALSE(Shows("RelivePanel"));
}

TEST_F(RevivePanel, OutlastsAVideoClosedEarlyAndCanBeDeclined) {
    FallAfter(8);
    Press("Content/Revive");
    Step(10);
    Press("AdCard/Close");
    StepSeconds(5.2f);
    EXPECT_EQ(TextOf("Tips/Notice/Words"), "PLEASE TRY AGAIN LATER");
    EXPECT_TRUE(engine::FindObject("Content/Revive")->GetComponent<engine::Button>()->Interactable());

    Press("RelivePanel/Panel/Close");
    EXPECT_TRUE(StepUntil([] { return Shows("Defeat"); }));
}

class AwardCard : public HudTest {
protected:
    static constexpr int kEndlessAmmunition = 12;

    void SetUp() override {
        HudTest::SetUp();
        EnterStage(1);
        // The view keeps its own listener for this event, so the gift still takes effect while its
        // id is noted here.
        Messenger::AddListener(Events::kAddPlayerBuff, view.Get(), [this](int item) { taken.push_back(item); });
        // In place of the view, which would walk on.
        Messenger::RemoveListener(Events::kEndAwardRoom, view.Get());
        Messenger::AddListener(Events::kEndAwardRoom, view.Get(), [this] { ++roomEnds; });
    }

    std::vector<int> taken;
    int roomEnds = 0;
};

TEST_F(AwardCard, GivesItsGiftOnceAndListsIt) {
    view->awardManager->OnReward({kEndlessAmmunition}, 3101);
    StepSeconds(0.5f);
    Press("Card/Take");
    Press("Card/Take");
    StepSeconds(1);
    EXPECT_EQ(taken, std::vector{kEndlessAmmunition});
    EXPECT_EQ(roomEnds, 1);
    EXPECT_TRUE(Shows("Infinity"));
    EXPECT_FALSE(Shows("ClipCount"));

    Press("BuffEntry");
    EXPECT_EQ(TextOf("Bubble/Message"), "Endless ammunition");
    // The middle of the screen, away from the icon, where a tap closes the bubble.
    Tap({540, 960});
    EXPECT_FALSE(Shows("Bubble/Message"));
}

TEST_F(AwardCard, EndsTheRoomWhenThereIsNothingToGive) {
    view->awardManager->OnReward({}, 3101);
    const support::LogCapture log;
    view->awardManager->OnReward({9999}, 3101);
    EXPECT_TRUE(log.Contains("itemId is not exist :9999"));
    // One end for the empty list and one for the list whose only id is unknown.
    EXPECT_EQ(roomEnds, 2);
}

TEST_F(AwardCard, AnIconOfAnUnknownItemStaysUsable) {
    Messenger::Broadcast(Events::kAddPlayerBuff, kEndlessAmmunition);
    Step();
    engine::FindObject("BuffEntry")->GetComponent<ItemBuffController>()->InitData(9999, "heart", 1, false);
    // The second round proves that the first left the icon and its bubble working.
    for (int round = 0; round < 2; ++round) {
        Press("BuffEntry");
        EXPECT_EQ(TextOf("Bubble/Message"), "");
        Tap({540, 960});
    }
}

}  // namespace
