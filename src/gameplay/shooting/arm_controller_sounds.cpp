#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "gameplay/shooting/arm_controller.h"

namespace {

constexpr char kBoltForward[] = "clip_sidefront";
constexpr char kBoltBack[] = "clip_sideback";
constexpr char kCasing[] = "casing_45mm";

void Play(const std::string& sound, float delay = 0) {
    if (const auto sounds = SoundController::instance()) sounds->Play(sound, delay);
}

void Stop(const std::string& sound) {
    if (const auto sounds = SoundController::instance()) sounds->Stop(sound);
}

}  // namespace

void ArmController::PlayReloadSound(float reloadDelay, float bulletDelay) {
    if (!needReload) return;
    if (!reloadSound) {
        Play(kBoltForward, reloadDelay);
        Play(kCasing, bulletDelay);
    } else if (SoundController::IsSoundOn()) {
        reloadSound->PlayDelayed(reloadSoundDelay);
    }
}

void ArmController::PlayBattleResetSound() {
    Stop(kBoltForward);
    Stop(kCasing);
    Play(kBoltBack);
}

void ArmController::PlayFillBulletsSound(int loopCount, float delay, float interval) {
    if (hasFillOpenSound) {
        Play("gun_break_open");
        Play("gun_break_close", static_cast<float>(loopCount) * interval + delay);
    }
    for (int round = 0; round < loopCount; ++round) {
        StartRoutine(PlayInsertSound(static_cast<float>(round) * interval + delay));
    }
}

engine::Routine ArmController::PlayInsertSound(float delay) {
    co_await engine::Seconds(delay);
    Play("wep_insert_bul");
}
