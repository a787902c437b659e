/*
 * Swaps a target's whole look for its pieces and scatters them. OnCreate finds the child roots by
 * name and records the pieces where they stand, so it has to run before the first burst. Explode
 * then works once, guarded by hasExploded, and calls the derived class's Splash last. Reassemble
 * restores the pieces and clears the flag, so that Explode works again.
 */
#include "gameplay/targets/bursting_target.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

void BurstingTarget::Describe(engine::Schema<BurstingTarget>& schema) {
    schema.Field("defaultExplosionForce", &BurstingTarget::defaultExplosionForce)
        .Field("splashEffect", &BurstingTarget::splashEffect)
        .Field("extra_simple_c", &BurstingTarget::extra_simple_c)
        .Field("AwakeSound", &BurstingTarget::AwakeSound);
}

void BurstingTarget::Validate() const {
    // Just this child is required. An absent outer root stays null, which Show passes over.
    if (!GetTransform()->Find("Parts inner")) throw engine::ContentError(Path() + " has no child \"Parts inner\"");
}

void BurstingTarget::OnCreate() {
    const auto child = [this](std::string_view name) {
        const auto node = GetTransform()->Find(name);
        return node ? node->GetObject() : nullptr;
    };
    partsOuterRoot = child("Parts outer");
    partsInnerRoot = child("Parts inner");
    partsCommonRoot = child("Parts common");
    splashSounds = GetComponentsInChildren<engine::AudioSource>(true);
    pieces.Record(partsInnerRoot);
    pieces.Record(partsCommonRoot);
}

void BurstingTarget::Start() {
    Breakage::Play(AwakeSound);
}

void BurstingTarget::Explode(std::optional<engine::Vec3> forceVector) {
    if (std::exchange(hasExploded, true)) return;
    if (AwakeSound) AwakeSound->Stop();
    if (!splashSounds.empty()) Breakage::Play(engine::Random::Pick(splashSounds));

    // The object itself stays active, since the pieces below it would be switched off with it.
    Breakage::SetSolid(GetObject(), false);
    if (extra_simple_c) extra_simple_c->SetEnabled(false);
    Breakage::Show(partsOuterRoot, false);
    Breakage::Show(partsInnerRoot, true);
    // A vector gives both strength and push: kForward * 300 scatters at 300 and pushes forward,
    // while no vector scatters at the default 300 with a zero push.
    pieces.Scatter(kFruitScatter, forceVector ? forceVector->Length() : defaultExplosionForce,
                   forceVector.value_or(engine::kZero), partsInnerRoot);
    if (splashEffect) Splash(*splashEffect);
}

void BurstingTarget::Reassemble() {
    pieces.Restore();
    if (partsCommonRoot) {
        // The inner pieces are hidden again below, but these stay in sight and would fall if their
        // bodies were left free.
        for (const auto& piece : partsCommonRoot->GetTransform()->Children()) {
            if (const auto body = piece->GetComponent<engine::RigidBody>()) body->SetKinematic(true);
        }
    }
    Breakage::Show(partsInnerRoot, false);
    Breakage::Show(partsOuterRoot, true);
    Breakage::SetSolid(GetObject(), true);
    hasExploded = false;
}
