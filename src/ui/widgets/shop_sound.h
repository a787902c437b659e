/*
 * Plays a sound effect through the shared sound manager when the sound controller says that sound
 * is on, and otherwise does nothing.
 */
#pragma once

#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"

using QV::Sound::SoundEnum;

inline void PlayIfSoundOn(SoundEnum sound) {
    if (SoundController::IsSoundOn()) QV::Sound::SoundManager::Instance().Play(sound);
}
