#pragma once

#include "data/data_service.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "data/records/Stages.pb.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "gameplay/battle/level_start.h"
#include "gameplay/battle/practice_shoot_view.h"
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

    /// Touches the node where it shows.
    void Press(std::string_view path) {
        const auto node = engine::FindObject(path);
        ASSERT_TRUE(node) << path << " does not show";
        Tap(engine::Interface::ScreenCentre(*node).value());
    }
    static bool Shows(std::string_view path) { return static_cast<bool>(engine::FindObject(path)); }
    static std::string TextOf(std::string_view path) {
        const auto node = engine::FindObject(path);
        return node ? node->GetComponent<engine::Text>()->GetText() : "(hidden)";
    }
    PlayerInfo& Fighter() const { return *view->mMediator->CurPlayer; }

    engine::Ref<PracticeShootView> view;
};
