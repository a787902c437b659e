/*
 * Tests three separate menu pieces, each in a small YAML screen of its own: the setting panel, the
 * guidance pop-up and the main menu's sliding rectangles. What they share is that timing decides
 * the result, so the checks are made both during a movement and after it. The setting panel is
 * moved on by calling its finish methods, while the other two run on stepped time.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "support/game/game_test.h"
#include "target_practice/menus/setting_panel.h"
#include "ui/menus/new_guidance.h"

namespace {

using engine::FindObject;
using engine::Ref;
using MenuCompanions = support::GameTest;
using Status = SettingPanel::SettingAnimStatus;

// The panel goes from Showing to Show to Hiding and round again. This screen has no clip player,
// so the test itself calls the methods that end a slide; until then the state cannot move on.
TEST_F(MenuCompanions, TheSettingPanelSlidesOnlyBetweenSlidesAndATouchOutsideItsOwnElementsClosesIt) {
    const Ref<SettingPanel> panel = SpawnYaml(R"(
extends: Kit/Screen
components: {SettingPanel: {bgm: Music, soundeff: Sound, btnBgm: Music, btnSoundeff: Sound, btnQuit: Quit}}
children:
  Music: {extends: Kit/IconButton, tag: miss, rect: {pos: [0, 300], size: [200, 200]}}
  Sound: {extends: Kit/IconButton, tag: miss, rect: {pos: [0, 0], size: [200, 200]}}
  Quit: {extends: Kit/IconButton, tag: miss, rect: {pos: [0, -300], size: [200, 200]}}
)")
                                        ->GetComponent<SettingPanel>();
    Step();
    panel->switchFullSetting();
    panel->switchFullSetting();
    EXPECT_EQ(panel->Status(), Status::Showing) << "a request during the slide is ignored";
    Tap({540, 400});
    EXPECT_EQ(panel->Status(), Status::Showing) << "touches close only a panel that stands open";
    panel->showFullSettingFinished();

    // The three buttons carry the tag "miss" and count as the panel's own elements; the tap at
    // 1700 lands outside them.
    Press("Sound");
    EXPECT_EQ(panel->Status(), Status::Show) << "the panel's own elements leave it open";
    Tap({540, 1700});
    EXPECT_EQ(panel->Status(), Status::Hiding);
    panel->hideFullSettingFinished();
    // Once hiding has finished, a request opens the panel again, so no state is left over from the
    // first round.
    panel->switchFullSetting();
    EXPECT_EQ(panel->Status(), Status::Showing);
}

TEST_F(MenuCompanions, TheGuidanceGrowsItsCloseButtonAfterItsOpeningAndCloses) {
    // The last key of GuideStart is at 0.5 seconds. The check at 0.4 therefore still finds it
    // playing with the close button at scale 0, and the one at 0.8 finds the looping clip and the
    // button at full size.
    const Ref<NewGuidance> guidance = SpawnYaml(R"(
extends: Kit/Screen
components:
  NewGuidance: {btnClose: Close, ani: .}
  ClipPlayer:
    clips:
      - {name: GuideStart, tracks: {Hint: {scale: {0: 0.5, 0.5: 1}}}}
      - {name: GuideAnimation, wrap: Loop, tracks: {Hint: {scale: {0: 1, 0.5: 1.1, 1: 1}}}}
children:
  Hint: {extends: Kit/Panel, rect: {size: [600, 400]}}
  Close: {extends: Kit/IconButton, scale: 0, rect: {pos: [0, -400], size: [200, 200]}}
)")
                                          ->GetComponent<NewGuidance>();
    const Ref<engine::ClipPlayer> clips = guidance->GetComponent<engine::ClipPlayer>();
    Step();
    guidance->PlayAni();
    StepSeconds(0.4f);
    EXPECT_TRUE(clips->IsPlaying("GuideStart"));
    EXPECT_EQ(FindObject("Close")->GetTransform()->LocalScale().x, 0);
    StepSeconds(0.4f);
    EXPECT_TRUE(clips->IsPlaying("GuideAnimation"));
    EXPECT_FLOAT_EQ(FindObject("Close")->GetTransform()->LocalScale().x, 1);
    Press("Close");
    EXPECT_FALSE(guidance);
}

TEST_F(MenuCompanions, TheMainMenuSlidesItsRectanglesHome) {
    SpawnYaml(R"(
extends: Kit/Screen
components: {GameMainMenu: {ani_Rect: [Left, Right]}}
children:
  Left: {extends: Kit/Panel, rect: {pos: [-900, 0], size: [300, 300]}}
  Right: {extends: Kit/Panel, rect: {pos: [900, 200], size: [300, 300]}}
)");
    // Gives the component a frame to start before the slide is timed.
    Step();
    StepSeconds(0.15f);
    // At 0.15 seconds the left panel has set off from -900 but must still be more than 100 away,
    // which rules out a jump straight to the goal.
    EXPECT_LT(FindObject("Left")->GetComponent<engine::RectTransform>()->AnchoredPosition().x, -100);
    StepSeconds(0.3f);
    for (const char* side : {"Left", "Right"}) {
        // Compared without tolerance: the slide has to end on exactly (0, 0), in height too, as
        // the right panel starts at 200.
        EXPECT_EQ(FindObject(side)->GetComponent<engine::RectTransform>()->AnchoredPosition(), engine::Vec2(0, 0))
            << side;
    }
}

}  // namespace
