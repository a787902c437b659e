/*
 * Plays the sounds of reloading, of a battle reset and of inserting rounds one by one. The shared
 * sounds go by name through SoundController and are skipped while it has no instance; a weapon's
 * own reloadSound is played directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "gameplay/shooting/arm_controller.h"

namespace {

constexpr char kBoltForwardSound[] = "clip_sidefront";
constexpr char kBoltBackSound[] = "clip_sideback";
constexpr char kCasingSound[] = "casing_45mm";
constexpr char kOpenSound[] = "gun_break_open";
constexpr char kCloseSound[] = "gun_break_close";
constexpr char kInsertSound[] = "wep_insert_bul";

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
        Play(kBoltForwardSound, reloadDelay);
        // Both arguments serve the shared sounds only; a weapon with its own reloadSound goes by
        // reloadSoundDelay instead.
        Play(kCasingSound, bulletDelay);
    } else if (SoundController::IsSoundOn()) {
        reloadSound->PlayDelayed(reloadSoundDelay);
    }
}

void ArmController::PlayBattleResetSound() {
    // These are the two sounds that PlayReloadSound schedules, so an interrupted reload does not
    // sound on over the reset.
    Stop(kBoltForwardSound);
    Stop(kCasingSound);
    Play(kBoltBackSound);
}

void ArmController::PlayFillBulletsSound(int loopCount, float delay, float interval) {
    if (hasFillOpenSound) {
        Play(kOpenSound);
        // The closing sound comes one interval after the last insert: 3 rounds with a delay of 0.5
        // and an interval of 0.4 insert at 0.5, 0.9 and 1.3 s and close at 1.7 s.
        Play(kCloseSound, static_cast<float>(loopCount) * interval + delay);
    }
    for (int round = 0; round < loopCount; ++round) {
        StartRoutine(PlayInsertSound(static_cast<float>(round) * interval + delay));
    }
}

engine::Routine ArmController::PlayInsertSound(float delay) {
    co_await engine::Seconds(delay);
    Play(kInsertSound);
}
