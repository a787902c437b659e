/*
 * Tests sound in two ways: by counting steps until a source says it has stopped, and by listening
 * to what the device puts out. Clips come from the packer's own encoders, so its files and the
 * engine's readers are checked against each other. The step tests need no device, as playing time
 * follows the clock. The listening tests set up a Recording before they open the device, then poll
 * it until sound arrives or the tries run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/vorbis_reader.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "packer/sounds/synthesiser.h"
#include "packer/sounds/vorbis_writer.h"
#include "support/recording.h"

namespace engine {
namespace {

// 22050 samples at 44100 a second are half a second, or 30 steps.
std::string HalfSecondWave() {
    return packer::sounds::EncodeWave({packer::sounds::Signal(22050, 0.5f)}, "Door_Open");
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { source->SetClip(AudioClip::Decode(HalfSecondWave())); }
    // The sources go before the device they play on is closed.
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

    // The limit makes a sound that never ends fail the test instead of hanging it.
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

    // Two channels of two samples each: the length counts the samples of one channel, not all
    // four.
    const std::string wave = packer::sounds::EncodeWave({{0.1f, 0.2f}, {0.3f, 0.4f}}, "ab");
    EXPECT_FLOAT_EQ(AudioClip::Decode(wave)->Length(), 2.0f / 44100);
    for (std::size_t size = 0; size < wave.size(); ++size) EXPECT_ANY_THROW(AudioClip::Decode(wave.substr(0, size)));
}

TEST(AudioClip, ACompressedOneKeepsItsLengthAndLoopsWithoutAGap) {
    constexpr std::size_t kLength = 30'000;
    const auto tone = [](std::size_t i) { return 0.5f * std::sin(i % 100 * 2 * packer::sounds::kPi / 100); };
    packer::sounds::Signal signal;
    while (signal.size() < kLength) signal.push_back(tone(signal.size()));
    const std::string file = packer::sounds::EncodeVorbis({signal}, "Hum");
    EXPECT_EQ(AudioClip::Decode(file)->name, "Hum");
    EXPECT_FLOAT_EQ(AudioClip::Decode(file)->Length(), kLength / 44100.0f);
    EXPECT_ANY_THROW(AudioClip::Decode(file.substr(0, 100)));

    std::vector<std::int16_t> samples(kLength * 3);
    // Without looping the reader stops at the end of the clip, though the buffer has room for
    // three rounds.
    EXPECT_EQ(VorbisReader(file).Read(samples, false), kLength);
    ASSERT_EQ(VorbisReader(file).Read(samples, true), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(samples[i] / 32768.0f, tone(i), 0.05f) << i;
}

// The time scale is zero throughout, yet half a second still takes 30 steps. The delay adds 15. In
// the last part 10 steps leave 20 to go, pitch 2 halves them to 10, and the 100 paused steps count
// for nothing.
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
    // Three rounds of 30 steps and 10 of the fourth, which leaves 20 once the loop is off.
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
    const support::Recording recording;
    recording.UseInThisProcess();
    ASSERT_TRUE(AudioDevice::Open());

    source->PlayDelayed(0.1f);
    // Six steps use up the delay of 0.1 s. The device plays in its own time, so the sound is then
    // awaited for up to about 30 seconds.
    Step(6);
    const auto heard = [&] { return std::ranges::any_of(recording.Samples(), std::identity()); };
    for (int tries = 0; tries < 3000 && !heard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(heard());
}

// The square wave has a cycle every 200 samples, so the clip holds 1000. Counting them in the
// recording shows whether a piece was lost or repeated. Pitch 4 shortens the clip from 4.5 s to
// little over one.
TEST_F(AudioSourceTest, ACompressedClipIsHeardOnceAndWhole) {
    constexpr int kLength = 200'000;
    packer::sounds::Signal square;
    while (square.size() < kLength) square.push_back(square.size() / 100 % 2 ? 0.5f : -0.5f);
    source->SetClip(AudioClip::Decode(packer::sounds::EncodeVorbis({square}, "Drone")));
    source->SetPitch(4);
    const support::Recording recording;
    recording.UseInThisProcess();
    ASSERT_TRUE(AudioDevice::Open());
    source->Play();

    // Counts rises from low to high. `high` changes only beyond the threshold on either side, so
    // ripples near zero add no cycles.
    const auto cycles = [&] {
        constexpr int kLoud = 3000;
        int count = 0;
        bool high = false;
        for (const int sample : recording.Samples()) {
            count += !high && sample > kLoud;
            if (std::abs(sample) > kLoud) high = sample > 0;
        }
        return count;
    };
    // No steps run here, so the test refills the queue itself. It goes on for 30 more rounds after
    // the count is nearly full, so that a piece played twice would still be heard.
    for (int tries = 0, after = 0; tries < 6000 && after < 30; ++tries) {
        AudioDevice::Refill();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        after += cycles() >= kLength / 200 - 1;
    }
    // A starved queue may cost or add an edge; a piece lost or heard twice is 80 cycles.
    EXPECT_NEAR(cycles(), kLength / 200, 15);
}

TEST_F(AudioSourceTest, AVolleyOfOneSoundInOneStepIsHeardWithoutClipping) {
    // A shot's low thump: copies of it that start together add up sample for sample.
    packer::sounds::Signal thump;
    for (int i = 0; i < 8820; ++i) {
        thump.push_back(0.45f * std::exp(-i / 3000.0f) * std::sin(i * 2 * packer::sounds::kPi * 70 / 44100));
    }
    const auto clip = AudioClip::Decode(packer::sounds::EncodeWave({thump}, "Shot"));
    const support::Recording recording;
    recording.UseInThisProcess();
    ASSERT_TRUE(AudioDevice::Open());

    std::vector<Ref<AudioSource>> guns;
    for (int i = 0; i < 8; ++i) {
        guns.push_back(Object::Create("Gun")->AddComponent<AudioSource>());
        guns.back()->SetClip(clip);
        // The quieter gun plays first, so the volley can't simply take its level from the first
        // shot.
        guns.back()->SetVolume(i == 0 ? 0.5f : 1);
    }
    Step();
    for (const auto& gun : guns) gun->Play();
    const auto heard = [&] { return std::ranges::any_of(recording.Samples(), std::identity()); };
    for (int tries = 0; tries < 3000 && !heard(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The thump lasts 0.2 s, so this leaves time for all of it to be recorded after its first
    // sample.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));

    const std::vector<std::int16_t> samples = recording.Samples();
    int peak = 0, flatTops = 0;
    for (std::size_t i = 0; i + 2 < samples.size(); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
        // The channels alternate, so two places on is the next sample of the same channel. Two
        // equal ones at full scale are a peak cut flat.
        flatTops += std::abs(samples[i]) >= 32767 && samples[i + 2] == samples[i];
    }
    // As loud as one shot at full volume, and no louder.
    EXPECT_NEAR(peak, 0.25f * 32767, 0.04f * 32767);
    EXPECT_EQ(flatTops, 0);
}

TEST_F(AudioSourceTest, PlaysOnWhenNoDeviceOpens) {
    // OpenAL Soft reads its list of backends from this variable, and none has this name, so
    // opening fails. The source must still end after its 30 steps.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(AudioDevice::Open());
    source->Play();
    EXPECT_EQ(StepsUntilSilent(), 30);
}

}  // namespace
}  // namespace engine
