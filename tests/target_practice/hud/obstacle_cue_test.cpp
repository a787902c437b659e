/*
 * Runs two pieces of the practice HUD in a stepped scene: the card that introduces an obstacle,
 * and the panel where a dropped key lands. The cue tests spawn a target and a card, show the cue
 * with a callback, let time pass and press the button; the callback marks the point where the
 * round goes on. The key test sets the number of owned keys first, then drops one and looks at the
 * slots as time passes.
 */
#include <gtest/gtest.h>

#include "data/profile/player.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/target_controller.h"
#include "support/log_capture.h"
#include "target_practice/hud/level_key_info.h"
#include "target_practice/hud/obstacle_info.h"
#include "ui/hud/hud_test.h"

namespace {

using engine::FindObject;
using engine::Ref;
using ObstacleCue = HudTest;

TEST_F(ObstacleCue, ClosingGoesOnWithTheRoundAtOnceOrAfterAPersonsHeartBreaks) {
    const struct {
        const char* obstacle;
        const char* says;
        bool heartFirst;
    } cues[] = {{"Beehive", "Allow", false}, {"Bystander", "Forbid", true}};
    for (const auto& [obstacle, says, heartFirst] : cues) {
        SCOPED_TRACE(obstacle);
        const Ref<kestrix::TargetController> kind =
            Spawn(std::string("Prefabs/Targets/Practice/") + obstacle)->GetComponent<kestrix::TargetController>();
        const Ref<ObstacleInfo> cue = Spawn("UnPack/ObstacleCue")->GetComponent<ObstacleInfo>();
        int goneOn = 0;
        cue->ShowObstacleCue(obstacle, kind, [&] { ++goneOn; });
        StepSeconds(1.5f);
        EXPECT_TRUE(Shows(std::string("Panel/") + says));
        EXPECT_TRUE(Shows(std::string("Stage/") + obstacle));

        Press("GotIt");
        if (heartFirst) {
            // A second tap while the heart flies does nothing.
            Press("GotIt");
            EXPECT_EQ(goneOn, 0);
            EXPECT_TRUE(Shows("ObstacleHeart"));
            StepSeconds(3);
        } else {
            Step(3);
        }
        EXPECT_EQ(goneOn, 1);
        // The cue is gone once it has gone on, so its Ref reads as empty. Only the target is left
        // for the loop to destroy before the next obstacle.
        EXPECT_FALSE(cue);
        engine::Destroy(kind->GetObject());
        Step();
    }
}

// The button and the callback must work even without a model, or a missing asset would leave the
// round stuck behind the card.
TEST_F(ObstacleCue, AMissingModelIsLoggedAndTheCueStillGoesOn) {
    const Ref<kestrix::TargetController> kind =
        Spawn("Prefabs/Targets/Practice/Beehive")->GetComponent<kestrix::TargetController>();
    const Ref<ObstacleInfo> cue = Spawn("UnPack/ObstacleCue")->GetComponent<ObstacleInfo>();
    bool goneOn = false;
    {
        const support::LogCapture log;
        cue->ShowObstacleCue("Nobody", kind, [&] { goneOn = true; });
        EXPECT_TRUE(log.Contains("LoadObstacleModel:name=Nobody"));
    }
    StepSeconds(1.5f);
    Press("GotIt");
    EXPECT_TRUE(goneOn);
}

TEST_F(ObstacleCue, ADroppedKeyFliesIntoTheSlotAfterThoseOwned) {
    SpawnYaml(R"(
extends: Kit/Screen
children:
  Eye: {position: [0, 2, -10], components: {Camera: {}}}
  Keys: {extends: UnPack/LevelKeyPanel}
)");
    Step();
    // One owned key makes slot 2 the next free one. It must still be empty three steps after the
    // drop and filled once the flight is over, with slot 3 untouched.
    Player::instance().SetKeys(1);
    FindObject("Keys")->GetComponent<LevelKeyInfo>()->OnFallKey({0, 2, 20});
    Step(3);
    EXPECT_TRUE(Shows("Slot1/Key"));
    EXPECT_FALSE(Shows("Slot2/Key"));
    StepSeconds(2.3f);
    EXPECT_TRUE(FindObject("Key"));
    StepSeconds(3);
    EXPECT_TRUE(Shows("Slot2/Key"));
    EXPECT_FALSE(Shows("Slot3/Key"));
}

}  // namespace
