#pragma once

#include "combat/battle/practice_shoot_view.h"
#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/shooting/shooter.h"
#include "support/game/game_test.h"

/// The real game, started up to its login in the test's own process.
class HudTest : public support::GameTest {
protected:
    /// Longer than a video.
    static constexpr float kVideoSeconds = 3;

    void SetUp() override {
        LoadScene("Splash");
        ASSERT_TRUE(StepUntil([] { return Shows("Login"); }));
        Player::instance().InItData();
    }

    /// Runs until the player may shoot, in a room with monsters.
    void EnterStage(int stage) {
        kestrix::DataService::Instance().stageDatas().At(stage).set_awardroomcount(0);
        ASSERT_TRUE(LevelStart::Combat(stage));
        WaitForFight();
    }
    void WaitForFight() {
        ASSERT_TRUE(StepUntil(
            [this] {
                view = engine::FindComponent<PracticeShootView>();
                return view && view->shooter && !view->shooter->isStopShoot;
            },
            20));
    }
    PlayerInfo& Fighter() const { return *view->mMediator->CurPlayer; }

    engine::Ref<PracticeShootView> view;
};
