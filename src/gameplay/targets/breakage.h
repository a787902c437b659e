#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Collider;
class Object;
class RigidBody;
struct Contact;
}  // namespace engine

/// The small steps that breakable things have in common. Each passes over an empty handle.
namespace Breakage {

/// Loose pieces still collide on this layer, but the aim looks past them.
inline constexpr std::string_view kDebrisLayer = "Debris";
/// Loose pieces are gone after this long at the latest.
inline constexpr float kLongestLitterSeconds = 30;

void Show(engine::Ref<engine::Object> object, bool shown);
/// The object's own renderer and collider, not its children's.
void SetSolid(engine::Ref<engine::Object> object, bool solid);
/// Switches those off, and holds its rigid body still.
void Vanish(engine::Ref<engine::Object> object);
void EnableAll(const std::vector<engine::Ref<engine::Collider>>& colliders);
void LetFall(engine::Ref<engine::RigidBody> body);
/// Destroys a loose piece at a random moment, so that they do not all go at once.
void Litter(engine::Ref<engine::Object> piece);
/// Unless the sound is switched off.
void Play(engine::Ref<engine::AudioSource> source);
bool IsGround(const engine::Contact& contact);

}  // namespace Breakage
