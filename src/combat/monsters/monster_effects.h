#pragma once

#include <span>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

/// The sounds and particle effects of monsters. Whatever is empty or missing is skipped without a message, and no
/// sound starts while the sound is switched off.
namespace MonsterEffects {

/// An instance of "Prefabs/Effect/<name>" on the node, or at the world's origin without one.
engine::Ref<engine::Object> Attach(const std::string& name, engine::Ref<engine::Transform> node);
/// Plays its particle systems, and destroys it when they are over but not before `leastSeconds`. Gives that time.
float PlayOut(engine::Ref<engine::Object> effect, float leastSeconds = 0);

/// On the effect channels. False when it was skipped.
bool PlaySound(const std::string& name);
void StopSound(const std::string& name);

void Play(engine::Ref<engine::AudioSource> source);
void PlayUnlessPlaying(engine::Ref<engine::AudioSource> source);
void PlayOneOf(std::span<const engine::Ref<engine::AudioSource>> sources);

}  // namespace MonsterEffects
