#pragma once

#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "framework/global.h"
#include "support/game/game_test.h"

/// The real game in the test's own process, logged in and with no screen open.
class MenuTest : public support::GameTest {
protected:
    ~MenuTest() override { Global::practiceMenus = false; }

    void SetUp() override {
        LoadScene("Splash");
        ASSERT_TRUE(StepUntil([] { return Shows("Login"); }));
        Player::instance().InItData();
        engine::DestroyNow(engine::FindObject("CsLoginPanel"));
    }

    static void PassStages(int count) { SaveManager::Instance().playerConfig.maxLevel = count; }
    /// The "Game" scene of a player who has passed three stages, with the launch option of the target-practice menus.
    void OpenPracticeMenus() {
        PassStages(3);
        Global::practiceMenus = true;
        LoadScene("Game");
        Step(3);
    }
};
