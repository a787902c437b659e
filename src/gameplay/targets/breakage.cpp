/*
 * Switches the looks, colliders and bodies of breakable things on and off, as steps from which the
 * targets build their bursts. Nothing here keeps state, so the order of the steps is up to the
 * caller. Show acts on the whole object, while SetSolid leaves it active and touches just its own
 * renderer and collider.
 */
#include "gameplay/targets/breakage.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"

using engine::Ref;

namespace Breakage {
namespace {

constexpr float kShortestLitterSeconds = 5;

}  // namespace

void Show(Ref<engine::Object> object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetSolid(Ref<engine::Object> object, bool solid) {
    if (!object) return;
    if (const auto renderer = object->GetComponent<engine::Renderer>()) renderer->SetEnabled(solid);
    if (const auto collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(solid);
}

void Vanish(Ref<engine::Object> object) {
    SetSolid(object, false);
    // With its collider off, a body still under gravity would drop through the ground, so it is
    // made kinematic.
    if (const auto body = object ? object->GetComponent<engine::RigidBody>() : nullptr) body->SetKinematic(true);
}

void EnableAll(const std::vector<Ref<engine::Collider>>& colliders) {
    for (const Ref<engine::Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
}

void LetFall(Ref<engine::RigidBody> body) {
    if (!body) return;
    // A kinematic body ignores gravity, so both settings have to change.
    body->SetKinematic(false);
    body->SetUseGravity(true);
}

void Litter(Ref<engine::Object> piece) {
    engine::Destroy(piece, engine::Random::Range(kShortestLitterSeconds, kLongestLitterSeconds));
}

void Play(Ref<engine::AudioSource> source) {
    if (source && SoundController::IsSoundOn()) source->Play();
}

bool IsGround(const engine::Contact& contact) {
    return contact.other && contact.other->Layer() == engine::Layers::Index("Ground");
}

}  // namespace Breakage
