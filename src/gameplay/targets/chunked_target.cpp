/*
 * Hides a target's whole look and throws its prepared chunks, each with a random push and spin of
 * its own. Crushing leads and calls Throw for each chunk; derived classes extend it, or change
 * ExplosionForce and the chunks before it runs. No flag stops a second call, so each Crushing
 * throws the chunks again.
 */
#include "gameplay/targets/chunked_target.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"
#include "gameplay/targets/scatter.h"
#include "gameplay/targets/target_extensions.h"

namespace {

constexpr float kLowestPitch = 0.7f;
constexpr float kHighestPitch = 1.1f;
constexpr float kMostSpin = 5;

}  // namespace

void ChunkedTarget::Describe(engine::Schema<ChunkedTarget>& schema) {
    schema.Field("Chunks", &ChunkedTarget::Chunks)
        .Field("HidingObjs", &ChunkedTarget::HidingObjs)
        .Field("ExplosionForce", &ChunkedTarget::ExplosionForce)
        .Field("ChunksRotation", &ChunkedTarget::ChunksRotation);
}

void ChunkedTarget::Start() {
    mAudioSource = GetComponent<engine::AudioSource>();
    if (mAudioSource) mAudioSource->SetPitch(engine::Random::Range(kLowestPitch, kHighestPitch));
    // A blast may have reached it before it was first shown.
    for (const auto& whole : HidingObjs) Breakage::Show(whole, !crushed);
}

void ChunkedTarget::Crushing() {
    crushed = true;
    for (const auto& whole : HidingObjs) Breakage::Show(whole, false);
    // Until Start has run the source is still empty, and the burst is silent.
    Breakage::Play(mAudioSource);
    // The object's own collider goes before the chunks are thrown, so that it is not in their way.
    Breakage::Vanish(GetObject());
    for (const auto& chunk : Chunks) {
        if (chunk) Throw(*chunk);
    }
}

void ChunkedTarget::Throw(engine::Object& chunk) const {
    chunk.SetActive(true);
    if (const auto mesh = chunk.GetComponent<engine::MeshCollider>()) mesh->SetEnabled(true);
    const auto body = chunk.GetComponent<engine::RigidBody>();
    if (!body) return;

    Breakage::LetFall(body);
    body->AddForce(kNarrowFan.Draw() * ExplosionForce);
    for (const engine::Vec3 axis : {engine::kForward, engine::kRight}) {
        // Each axis draws its own spin: with a ChunksRotation of 20 the torque lies between -100
        // and 100.
        body->AddLocalTorque(axis * (-ChunksRotation * engine::Random::Range(-kMostSpin, kMostSpin)));
    }
}

void ChunkedTarget::Shatter(engine::Vec3 pos) {
    if (const auto cutter = GetComponent<MeshShatter>()) cutter->Shatter(pos, GetTransform()->Position());
}
