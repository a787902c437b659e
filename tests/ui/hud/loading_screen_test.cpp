/*
 * Drives the loading screen through the facade's notifications and reads its percentage back from
 * the digit pictures. It also checks that the same progress reports release a room that is loaded
 * but held.
 */
#include "combat/battle/battle_room_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/facade/app_facade.h"
#include "ui/hud/hud_test.h"

namespace {

class LoadingScreen : public HudTest {
protected:
    static void Send(std::string_view type) {
        AppFacade::Instance().SendNotification(EventsEnum::kLoading, std::string("mute"), type);
    }
    void Report(float progress) {
        AppFacade::Instance().SendNotification(EventsEnum::kLoadProgress, progress);
        StepSeconds(0.6f);
    }
    /// The digits that show.
    static std::string Percentage() {
        // A hidden place is not found and adds nothing, so a hidden screen gives an empty text.
        // The digit itself is known by comparing sprites.
        std::string digits;
        for (const char* place : {"Hundreds", "Tens", "Units"}) {
            const auto node = engine::FindObject(place);
            for (char digit = '0'; node && digit <= '9'; ++digit) {
                const auto sprite = engine::Resources::Load<engine::Sprite>(std::string("Hud/Digit") + digit);
                if (node->GetComponent<engine::Image>()->GetSprite() == sprite) digits += digit;
            }
        }
        return digits;
    }
};

TEST_F(LoadingScreen, FollowsTheProgressUntilItIsFull) {
    Send("in");
    // 2 is out of range and leaves 50 standing, 0.0625 is cut from 6.25 to 6, and 0.9 already
    // counts as full. After that 0.25 changes nothing.
    const std::pair<float, const char*> reports[] = {
        {0.5f, "50"}, {2, "50"}, {0.0625f, "6"}, {0.9f, "100"}, {0.25f, "100"}};
    for (const auto& [progress, shown] : reports) {
        Report(progress);
        EXPECT_EQ(Percentage(), shown) << progress;
    }

    Send("");
    EXPECT_EQ(Percentage(), "100");
    Send("out");
    EXPECT_EQ(Percentage(), "");
    Send("in");
    EXPECT_EQ(Percentage(), "0");
}

TEST_F(LoadingScreen, ReleasesTheHeldRoomEvenWhileHidden) {
    // A reference, so the load started here is the manager's own operation.
    auto& load = BattleRoomManager::Instance().operation;
    load = engine::Scenes::Load("Tests/Buttons", engine::SceneMode::Additive);
    load.Hold();
    Report(0.8f);
    EXPECT_FALSE(load.Done());
    Report(engine::SceneLoad::kHeldProgress);
    EXPECT_TRUE(load.Done());
}

}  // namespace
