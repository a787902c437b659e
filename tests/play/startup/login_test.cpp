/*
 * Runs the start of the game inside the test process and checks the login panel, its button, the
 * start of a level and the lobby music. The fixture writes a save, begins to count openings of the
 * start screen and only then loads the splash scene, from which the panel comes. Tests wait for
 * the Login button before they act, and step the game to let scene and sound changes take effect.
 */
#include <gmock/gmock.h>

#include "app/startup/game_mediator.h"
#include "app/startup/splash_view.h"
#include "data/profile/player.h"
#include "data/profile/player_proxy.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "framework/core.h"
#include "framework/facade/app_facade.h"
#include "framework/facade/events.h"
#include "framework/framerate_controller.h"
#include "framework/scene_tools/scene_utils.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_engine.h"
#include "framework/state_dispatchers.h"
#include "gameplay/battle/level_start.h"
#include "support/game/game_test.h"

namespace {

using engine::Scenes;

/// A returning player's start, looked at from inside the game.
class Login : public support::GameTest {
protected:
    Login() {
        // Weapon 5 is a retired gun, which the first test expects to be replaced by 40 after the
        // login.
        dataFolder.Write("NudraData.bin", R"({"SaveVO": {"maxLevel": 2, "weaponInUse": 5}})");
        // Registered before the scene loads, so that the first opening is counted too. The
        // comparison adds 1 for the start screen and 0 for others.
        Messenger::AddListener(Events::kUiOpen, [this](UIEnum screen) { timesShown += screen == UIEnum::Start; });
        LoadScene("Splash");
    }

    void AwaitButton() {
        ASSERT_TRUE(StepUntil([] { return bool(engine::FindObject("Login")); }));
    }
    static void Click() { engine::FindObject("Login")->GetComponent<engine::Button>()->onClick(); }

    static std::string Music() {
        // An empty name means silence: the clip is asked for only while the channel plays.
        const auto channel = QV::Sound::SoundEngine::Instance()->GetComponent<engine::AudioSource>();
        return channel->IsPlaying() ? channel->Clip()->name : "";
    }

    int timesShown = 0;
};

TEST_F(Login, APanelThatComesAfterTheTablesIsShownOnceAndRetiresOldWeapons) {
    ASSERT_TRUE(StepUntil([] { return bool(engine::FindComponent<SplashView>()); }));
    // With the splash gone no panel appears by itself, as the count of 0 confirms, so the one
    // spawned below comes after the tables were read.
    engine::DestroyNow(engine::FindComponent<SplashView>()->GetObject());
    StepSeconds(1);
    ASSERT_EQ(timesShown, 0);

    Spawn("UnPack/Dungeon/CsLoginPanel");
    EXPECT_EQ(timesShown, 1);
    // The panel has already been shown at this point, so a further notice must not open it again.
    AppFacade::Instance().SendNotification(EventsEnum::kConfigRead);
    EXPECT_EQ(timesShown, 1);
    AwaitButton();
    Click();
    EXPECT_EQ(Player::instance().GetWeaponInUseCS(), 40) << "the retired gun gives way to the highest owned";
}

TEST_F(Login, OnlyTheFirstTapCounts) {
    AwaitButton();
    int loads = 0;
    Scenes::loaded.Add([&](const std::string& scene, engine::SceneMode) { loads += scene == "Game"; });
    Click();
    // Follows without a step in between, so it arrives before the first click could have changed
    // the scene.
    Click();
    StepSeconds(1);
    EXPECT_EQ(loads, 1);
}

TEST_F(Login, AStartDuringAnotherDrawsAndReportsNothing) {
    AwaitButton();
    Player::instance().InItData();
    ASSERT_TRUE(LevelStart::NextCombatStage());

    const std::string reported = dataFolder.Read("events.jsonl");
    // The save has maxLevel 2, so the next stage is 3.
    EXPECT_THAT(reported, testing::HasSubstr("EVT_CS_LEVEL_ENTER_3"));
    // After seeding with 7, the next value equals the first one of a fresh source only if the
    // refused start drew no random number.
    engine::Random::Seed(7);
    EXPECT_FALSE(LevelStart::NextCombatStage());
    EXPECT_EQ(engine::Random::Bits(), engine::RandomSource(7).Bits());
    EXPECT_EQ(dataFolder.Read("events.jsonl"), reported);
}

TEST_F(Login, TheMusicFollowsMuteAndLevelChangesButWaitsAfterABattle) {
    AwaitButton();
    EXPECT_EQ(Music(), "BGM_LOBBY");
    // Mutes everything first. The two switches then lead to SoundEff, where only the effects are
    // muted, and back to ALL.
    SoundController::SetSoundOn(false);
    // Turning the music back on, with the effects still off, is saved and plays it; off again stops it.
    EXPECT_EQ(GameMediator::SwitchBgm(), QV::Sound::MuteType::SoundEff);
    Step(2);
    EXPECT_EQ(Music(), "BGM_LOBBY");
    EXPECT_EQ(PlayerProxy::Instance().MuteType(), QV::Sound::MuteType::SoundEff);
    EXPECT_EQ(GameMediator::SwitchBgm(), QV::Sound::MuteType::ALL);
    Step(2);
    EXPECT_EQ(Music(), "");
    SoundController::SetSoundOn(true);

    PlayerProxy::Instance().forBGPhase = ShootPhase::Gold;
    // The first return to Game after the gold phase stays silent; the second one plays the lobby
    // music again.
    for (const std::string expected : {"", "BGM_LOBBY"}) {
        SceneUtils::JumpToScene(Core::GameFSM, "Shoot", "Game");
        Step(2);
        EXPECT_EQ(Music(), expected);
    }
    EXPECT_EQ(FramerateController::preScene, "Shoot");
    EXPECT_EQ(Core::GameFSM->CurScene(), "Game");
}

}  // namespace
