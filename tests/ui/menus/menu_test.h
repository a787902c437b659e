#pragma once

#include "data/profile/player.h"
#include "data/profile/save_manager.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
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
};
