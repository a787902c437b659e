/*
 * Drives a SoundManager with generated clips and checks, step by step, which of eight channels
 * plays what. The fixture writes the clips into a temporary package and mounts it, while rows and
 * the sound switch come from the one FakeData object that SoundData::OfGame hands out. Step moves
 * the clock, the updates and the routines by hand, so time is counted in steps of a sixtieth of a
 * second and a clip lasts 30 of them. Playing then shows the channels as a string, with a dot for
 * a silent one. The last three tests use the same fixture for the loader, the controller and the
 * ambience.
 */
#include "framework/sound/sound_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "framework/sound/ambience.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_engine.h"
#include "framework/sound/sound_loader.h"
#include "packer/sounds/synthesiser.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace QV::Sound {
namespace {

// kClipless has a row whose clip is not in the package, while kUnknown has no row, so the two fail
// at different points.
enum Id { kTheme = 3, kShot = 10, kClipless = 11, kUnknown = 999 };

class FakeData : public SoundData {
public:
    std::optional<Row> FindRow(int id) const override {
        switch (id) {
            case kTheme: return Row{"Theme", 0.8f};
            case kShot: return Row{"Shot", 0.5f};
            case kClipless: return Row{"Gone", 1};
            default: return std::nullopt;
        }
    }
    int MuteMask() const override { return on ? 0 : 3; }
    bool IsSoundOn() const override { return on; }
    void SetSoundOn(bool value) override { on = value; }

    bool on = true;
};

// It lives at namespace scope because OfGame returns a reference to it and the tests flip its
// switch directly.
FakeData data;

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        // The file name is lowered but the encoded name keeps its case, so Playing is expected to
        // give capitals.
        for (const char* name : {"Theme", "Shot", "UI_BUTTON"}) AddClip(name);
        engine::Resources::Mount(package.Path());
    }
    // This body runs before the members are destroyed, so the world is cleared while the package
    // and the manager still exist.
    ~SoundTest() override { engine::World::Clear(); }

    /// Half a second long.
    void AddClip(const std::string& name) {
        package.Write("sound/" + engine::ToLower(name) + ".sound",
                      packer::sounds::EncodeWave({packer::sounds::Signal(22050)}, name));
    }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Time::BeginStep();
            engine::World::RunUpdates();
            engine::World::RunRoutinesAndTimers();
        }
    }

    // The number is the position among the audio sources on the engine's object; one past the last
    // throws.
    static engine::AudioSource& Channel(int number) {
        return *SoundEngine::Instance()->GetObject()->GetComponents<engine::AudioSource>().at(number);
    }

    /// The first letter of what each channel plays.
    static std::string Playing() {
        std::string letters;
        // The clip is asked for only while the channel plays, so a silent channel needs none.
        for (int i = 0; i < 8; ++i) letters += Channel(i).IsPlaying() ? Channel(i).Clip()->name[0] : '.';
        return letters;
    }

    support::TempFolder package;
    SoundManager sound;
};

TEST_F(SoundTest, EffectsFillSevenChannelsAndThenAreDropped) {
    for (int channel = 1; channel <= 7; ++channel) EXPECT_EQ(sound.PlaySoundfx(kShot, false), channel);
    EXPECT_EQ(sound.PlaySoundfx(kTheme, false), -1);
    sound.Play(SoundEnum::UI_BUTTON);
    Step();
    EXPECT_EQ(Playing(), ".SSSSSSS");
    EXPECT_EQ(Channel(1).Volume(), 0.5f);

    sound.PlayClip(engine::Resources::Load<engine::AudioClip>("Sound/Theme"), true, MuteType::SoundEff);
    // The shots have now had 1 + 29 = 30 steps and are over, so the button gets channel 1, while
    // the repeating theme still holds channel 0.
    Step(29);
    sound.Play(SoundEnum::UI_BUTTON);
    Step();
    EXPECT_EQ(Playing(), "TU......");
    sound.StopAll();
    EXPECT_EQ(Playing(), "........");
}

TEST_F(SoundTest, MusicReplacesMusicAndFadesByTheGameClock) {
    sound.Play("Shot", MuteType::BG, true);
    Step();
    sound.PlayBGM(kTheme, true);
    // The old music goes on until the next step, when the new one takes its channel.
    EXPECT_EQ(Playing(), "S.......");
    Step();
    EXPECT_EQ(Playing(), "T.......");

    // Channels run from 0 to 7, so -1 and 8 must be ignored and only 0 fades.
    for (const int layer : {-1, 8, 0}) sound.FadeOutSound(layer, 1);
    Step(30);
    // Thirty steps are half of the fade and bring 0.8 down to 0.4; at scale 0 a hundred more must
    // not move it.
    engine::Time::SetScale(0);
    Step(100);
    EXPECT_NEAR(Channel(0).Volume(), 0.4f, 1e-3f);
    engine::Time::SetScale(1);
    Step(31);
    EXPECT_EQ(Playing(), "........");

    EXPECT_EQ(sound.FadeInSoundFx(kShot, true, 1), 0);
    Step(15);
    // After 15 steps, a quarter of a second, the volume is expected to be that fraction itself; a
    // quarter of the row's 0.5 would be 0.125.
    EXPECT_NEAR(Channel(0).Volume(), 0.25f, 1e-3f);
}

TEST_F(SoundTest, WithTheSoundOffNothingStartsButEverythingStops) {
    sound.PlayBGM(kTheme, true);
    sound.Play("Shot", MuteType::SoundEff, true);
    sound.Play("UI_BUTTON", MuteType::SoundEff, true);
    Step();
    data.on = false;

    // Requests made with the switch off are refused, yet the three sounds begun before it keep
    // their channels.
    sound.PlayBGM(kShot, true);
    sound.Play("Shot");
    EXPECT_EQ(sound.PlaySoundfx(kShot, false), -1);
    EXPECT_EQ(sound.FadeInSoundFx(kShot, false, 1), -1);
    Step();
    EXPECT_EQ(Playing(), "TSU.....");

    sound.Stop("Shot", MuteType::SoundEff);
    sound.StopClip("UI_BUTTON", MuteType::SoundEff);
    sound.FadeOutSound(0, 0);
    Step();
    EXPECT_EQ(Playing(), "........");
}

TEST_F(SoundTest, AFinishedCopyDoesNotHideAPlayingOne) {
    sound.PlaySoundfx(kShot, false);
    Step(20);
    sound.PlaySoundfx(kShot, false);
    Step(20);
    // The first shot ended at step 30 and the second has run 20 steps on channel 2, so IsPlaying
    // must look past the finished copy of the same clip.
    EXPECT_EQ(Playing(), "..S.....");
    EXPECT_TRUE(sound.IsPlaying("Shot"));
    Step(10);
    EXPECT_FALSE(sound.IsPlaying("Shot"));
}

TEST_F(SoundTest, UnknownIdsAndMissingClipsAreSkipped) {
    const support::LogCapture log;
    for (const int id : {kUnknown, kClipless}) {
        sound.PlayBGM(id, true);
        EXPECT_EQ(sound.PlaySoundfx(id, false), -1);
        EXPECT_EQ(sound.FadeInSoundFx(id, false, 1), -1);
        EXPECT_EQ(sound.getSoundTime(id), 0);
    }
    sound.Play("Gone");
    Step();
    EXPECT_EQ(Playing(), "........");
    EXPECT_TRUE(log.Contains("no row 999"));
    EXPECT_EQ(log.Errors(), 0);
    // This is the clip's length, which happens to equal the row's volume.
    EXPECT_EQ(sound.getSoundTime(kShot), 0.5f);
}

TEST_F(SoundTest, TheLoadersCacheAnswersAtOnceAndRemembersWhatIsMissing) {
    using Loader::ResCacheMode;
    SoundLoader loader;
    std::string paths;
    const auto note = [&paths](SoundLoader::Clip, const std::string& path) { paths += path + ' '; };
    loader.LoadAsync("Shot", ResCacheMode::Cache, note);
    EXPECT_EQ(paths, "");
    Step();
    loader.LoadAsync("Shot", ResCacheMode::Cache, note);
    // The first request was answered in the step and the second within the call, since the clip
    // was cached by then.
    EXPECT_EQ(paths, "Sound/Shot Sound/Shot ");

    EXPECT_FALSE(loader.Load("Late", ResCacheMode::Cache));
    AddClip("Late");
    engine::Resources::Mount(package.Path());
    // The earlier miss is itself cached, so the new file stays unseen until a load goes round the
    // cache.
    EXPECT_FALSE(loader.Load("Late", ResCacheMode::Cache));
    EXPECT_TRUE(loader.Load("Late", ResCacheMode::No_Cache));
}

TEST_F(SoundTest, TheControllerObeysTheSwitchAndNeverRestartsASource) {
    const auto root = engine::Object::Create("Sounds");
    const auto source = engine::Object::Create("bolt", root->GetTransform())->AddComponent<engine::AudioSource>();
    source->SetClip(engine::Resources::Load<engine::AudioClip>("Sound/Shot"));
    root->AddComponent<SoundController>();
    Step();

    SoundController::instance()->Play("bolt", 0.5f);
    // The delay takes 30 steps and the clip another 30. A second Play at step 59 that restarted
    // the source would keep it sounding past step 60.
    Step(59);
    SoundController::instance()->Play("bolt");
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());

    const support::LogCapture log;
    SoundController::instance()->Play("latch");
    EXPECT_TRUE(log.Contains("Cant get sound: latch"));
    SoundController::SetSoundOn(false);
    SoundController::instance()->Play("bolt");
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, AmbienceFollowsTheSoundSwitch) {
    const auto source = engine::Object::Create("Air")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::Resources::Load<engine::AudioClip>("Sound/Shot"));
    source->SetLoop(true);
    source->GetObject()->AddComponent<Ambience>();

    // The second true checks that the source starts again after having been stopped.
    for (const bool on : {false, true, false, true}) {
        SoundController::SetSoundOn(on);
        Step();
        EXPECT_EQ(source->IsPlaying(), on);
    }
}

}  // namespace

// Takes the place of the game's tables and save file in this program.
SoundData& SoundData::OfGame() {
    return data;
}

}  // namespace QV::Sound
