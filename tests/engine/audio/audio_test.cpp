#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/sounds/synthesiser.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

std::string HalfSecondWave() {
    return packer::sounds::EncodeWave({packer::sounds::Signal(22050, 0.5f)}, "Door_Open");
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { source->SetClip(AudioClip::Decode(HalfSecondWave())); }
    ~AudioSourceTest() override {
        World::Clear();
        AudioDevice::Close();
    }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Time::BeginStep();
            World::RunRoutinesAndTimers();
        }
    }

    int StepsUntilSilent() {
        int steps = 0;
        for (; source->IsPlaying() && steps < 1000; ++steps) Step();
        return steps;
    }

    Ref<AudioSource> source = Object::Create("Speaker")->AddComponent<AudioSource>();
};

TEST(AudioClip, ReadsWhatThePackerWritesAndRefusesEveryCutOfIt) {
    const auto clip = AudioClip::Decode(HalfSecondWave());
    EXPECT_EQ(clip->name, "Door_Open");
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);

    const std::string wave = packer::sounds::EncodeWave({{0.1f, 0.2f}, {0.3f, 0.4f}}, "ab");
    EXPECT_FLOAT_EQ(AudioClip::Decode(wave)->Length(), 2.0f / 44100);
    for (std::size_t size = 0; size < wave.size(); ++size) EXPECT_ANY_THROW(AudioClip::Decode(wave.substr(0, size)));
}

TEST_F(AudioSourceTest, PlaysByTheRealClockThroughDelayPitchAndPause) {
    Time::SetScale(0);
    source->Play();
    EXPECT_EQ(StepsUntilSilent(), 30);

    source->PlayDelayed(0.25f);
    EXPECT_EQ(StepsUntilSilent(), 45);

    source->Play();
    Step(10);
    source->SetPitch(2);
    AudioListener::SetPaused(true);
    Step(100);
    AudioListener::SetPaused(false);
    EXPECT_EQ(StepsUntilSilent(), 10);
}

TEST_F(AudioSourceTest, ALoopEndsWithItsRoundOrItsObjectAndNothingRevivesIt) {
    source->SetLoop(true);
    source->Play();
    Step(100);
    source->SetLoop(false);
    EXPECT_EQ(StepsUntilSilent(), 20);
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->GetObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADelayedSoundReachesTheDevice) {
    // The mixer is told to write to a file in place of a loudspeaker.
    const support::TempFolder folder;
    folder.Write("mixer.conf", "sample-type=int16\ndither=false\n[wave]\nfile=" + folder / "heard.wav");
    setenv("ALSOFT_CONF", (folder / "mixer.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    ASSERT_TRUE(AudioDevice::Open());

    source->PlayDelayed(0.1f);
    Step(6);
    constexpr std::size_t kHeaderBytes = 128;
    const auto heard = [&] {
        return folder.Read("heard.wav").find_first_not_of('\0', kHeaderBytes) != std::string::npos;
    };
    for (int tries = 0; tries < 3000 && !heard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(heard());
}

TEST_F(AudioSourceTest, PlaysOnWhenNoDeviceOpens) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(AudioDevice::Open());
    source->Play();
    EXPECT_EQ(StepsUntilSilent(), 30);
}

}  // namespace
}  // namespace engine
