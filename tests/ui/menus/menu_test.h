#pragma once

#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "support/game/game_test.h"

/// The real game in the test's own process, logged in and with no screen open.
class MenuTest : public support::GameTest {
protected:
    void SetUp() override {
        LoadScene("Splash");
        ASSERT_TRUE(StepUntil([] { return Shows("Login"); }));
        Player::instance().InItData();
        engine::DestroyNow(engine::FindObject("CsLoginPanel"));
    }

    static void PassStages(int count) { SaveManager::Instance().playerConfig.maxLevel = count; }
};
