/*
 * Loads, plays and ends the effects and sounds of monsters, so that callers need not check for
 * missing assets or the sound switch. Starting a sound passes through that switch.
 */
#include "combat/monsters/monster_effects.h"

#include <algorithm>

#include "data/loading/res_loader_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"

using engine::Object;
using engine::Ref;
using QV::Sound::SoundManager;

namespace MonsterEffects {

Ref<Object> Attach(const std::string& name, Ref<engine::Transform> node) {
    if (name.empty()) return nullptr;
    const Ref<Object> effect = ResLoaderMgr::Instance().Load("Prefabs/Effect/" + name);
    return effect ? nudra::Utils::CreateGameObject(effect, node) : nullptr;
}

float PlayOut(Ref<Object> effect, float leastSeconds) {
    if (!effect) return 0;
    float seconds = leastSeconds;
    for (const auto& particles : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Play();
        // The longest time wins: with a minimum of 2 and systems of 1.5 and 3 seconds, the effect
        // is destroyed after 3.
        seconds = std::max(seconds, particles->Duration());
    }
    engine::Destroy(effect, seconds);
    return seconds;
}

bool PlaySound(const std::string& name) {
    if (name.empty() || !SoundController::IsSoundOn()) return false;
    SoundManager::Instance().Play(name);
    return true;
}

void StopSound(const std::string& name) {
    // Stopping does not ask for the sound switch, so a sound begun before it was turned off can
    // still be ended.
    if (!name.empty()) SoundManager::Instance().Stop(name, QV::Sound::MuteType::SoundEff);
}

void Play(Ref<engine::AudioSource> source) {
    if (source && SoundController::IsSoundOn()) source->Play();
}

void PlayUnlessPlaying(Ref<engine::AudioSource> source) {
    // The source is left to finish, where a direct Play could start it over.
    if (source && !source->IsPlaying()) Play(source);
}

void PlayOneOf(std::span<const Ref<engine::AudioSource>> sources) {
    if (!sources.empty()) Play(engine::Random::Pick(sources));
}

}  // namespace MonsterEffects
