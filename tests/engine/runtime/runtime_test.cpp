/*
 * Runs a whole game around a Probe component, which counts its updates and notes the events it
 * hears, and checks what the runtime passes on while it is scaled, paused, suspended or quitting.
 * Input is queued or tapped between steps and takes effect when steps run. Tap itself takes three
 * steps, which the expected figures include.
 */
#include <gmock/gmock.h>

#include "components/probe.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/suspension.h"
#include "support/game/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RuntimeTest : support::GameTest {
    // Member initializers run after the base constructor, so the fixture's base is complete when
    // the probe is spawned.
    Ref<Probe> probe = SpawnYaml("components: {Probe: {}}")->GetComponent<Probe>();
};

TEST_F(RuntimeTest, ASecondHasSixtyStepsAndFiftyPhysicsSteps) {
    Step(60);
    EXPECT_EQ(probe->updates, 60);
    EXPECT_EQ(probe->physicsSteps, 50);
    Time::SetScale(0);
    Step(60);
    EXPECT_EQ(probe->updates, 120);
    // At scale 0 updates go on, while the physics count stays at its 50.
    EXPECT_EQ(probe->physicsSteps, 50);
}

TEST_F(RuntimeTest, InTheBackgroundTouchesAreCanceledAndNoStepRuns) {
    Input::QueueTouchDown({1, 2});
    Step();
    runtime->SetFocused(false);
    runtime->SetPaused(true);
    Step(10);
    runtime->SetFocused(true);
    runtime->SetPaused(false);
    Step();
    EXPECT_EQ(probe->updates, 2);
    // The touch was cut off by the loss of focus, but its cancellation is heard only in the first
    // step after resuming. Two updates in all show that none of the ten steps between ran.
    EXPECT_THAT(probe->notes, ElementsAre("down 1 2", "blur", "pause", "focus", "resume", "canceled"));
}

TEST_F(RuntimeTest, WhileSuspendedOnlyTheOverlayIsTicked) {
    bool called = false;
    probe->CallLater(0.5f, [&] { called = true; });
    float shown = 0;
    Suspension::Begin(Object::Create("Card"), [&](float seconds) {
        shown += seconds;
        if (Input::KeyDown(Key::Back)) Suspension::End();
    });

    Tap({5, 5});
    Step(56);
    Input::QueueKey(Key::Back, true);
    Step();
    // Three steps for the tap, 56 and one more make 60, each 1/60 s.
    EXPECT_NEAR(shown, 1.0f, 1e-4f);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(probe->updates, 0);

    Step();
    EXPECT_EQ(probe->updates, 1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(runtime->HasQuit()) << "the key that closed the card reached the game";
    // Neither the tap nor the key may be delivered late, once the game runs again.
    EXPECT_THAT(probe->notes, ElementsAre());
}

TEST_F(RuntimeTest, WhileSuspendedOnlyTheOverlaysButtonsAnswer) {
    const auto screenWithButtonAt = [&](const std::string& anchor) {
        // The anchor is appended to the end of the text, so it has to remain the last entry.
        return SpawnYaml(R"(
            extends: Kit/Screen
            components: {Probe: {}}
            children:
              Go:
                components: {Image: {}, Button: {method: Note, argument: pressed}}
                rect:
                  size: [400, 400]
                  anchor: )" +
                         anchor);
    };
    const Ref<Object> menu = screenWithButtonAt("bottom-left");
    const Ref<Object> card = screenWithButtonAt("top-right");
    Suspension::Begin(card, nullptr);
    Tap({50, 50});
    Tap({1030, 1870});
    EXPECT_THAT(menu->GetComponent<Probe>()->notes, ElementsAre());
    EXPECT_THAT(card->GetComponent<Probe>()->notes, ElementsAre("pressed"));

    Suspension::End();
    Tap({50, 50});
    // Contains, because a running probe also notes the touches themselves.
    EXPECT_THAT(menu->GetComponent<Probe>()->notes, testing::Contains("pressed"));
}

TEST_F(RuntimeTest, ASuspensionEndsWithItsOverlay) {
    // The overlay is destroyed from within its own tick; the suspension ends with it, and the
    // second step is the game's again.
    Suspension::Begin(Object::Create("Card"), [](float) { DestroyNow(Suspension::Overlay()); });
    Step(2);
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(RuntimeTest, PreferencesAreOnDiskWhenTheStepEndsAndQuitIsHeardOnce) {
    Tap({3, 4});
    // Read before any quit, so the step itself must have written the file.
    EXPECT_THAT(dataFolder.Read("preferences.json"), HasSubstr("3 4"));

    Application::Quit();
    Step(5);
    // Three updates from the tap and one after Quit; the other four steps do nothing.
    EXPECT_EQ(probe->updates, 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("PROBE_QUITS"), 1);
}

}  // namespace
}  // namespace engine
