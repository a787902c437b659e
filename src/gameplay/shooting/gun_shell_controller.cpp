/*
 * Throws a spent case from the gun and brings it back by timer, not by collision. SpawnFromWeapon
 * takes a copy from the pool, draws a force and passes it to Configure, which resets the body,
 * launches it and ends by scheduling the return.
 */
#include "gameplay/shooting/gun_shell_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/object_pools.h"
#include "framework/sound/sound_controller.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"

using engine::Random;
using engine::Ref;
using engine::Vec3;
using kestrix::ObjectPools;
using QV::Sound::SoundManager;

namespace {

constexpr float kForcePerImpulse = 45;
constexpr Vec3 kToss{0, 2.5f, 0};
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingSeconds = 0.2f;
constexpr char kLandingSound[] = "casing_45mm";

}  // namespace

void GunShellController::Describe(engine::Schema<GunShellController>& schema) {
    schema.Field("shellRigi", &GunShellController::shellRigi);
}

void GunShellController::SpawnFromWeapon(Ref<engine::Transform> shellOuter, Ref<engine::Object> shellObj,
                                         bool isDisorderly) {
    // A prefab without this component is refused before a copy is taken, since the result of
    // GetComponent on the copy is used unchecked below.
    if (!shellOuter || !shellObj || !shellObj->GetComponent<GunShellController>()) return;
    const auto shell = ObjectPools::GetObject(shellObj, shellOuter->Position(), Random::Rotation());

    // With a shelloutForce of 25 the strength lies between 18.75 and 31.25, which the division by
    // kForcePerImpulse turns into an impulse of about 0.42 to 0.69.
    const float strength = Random::Range(0.75f * shelloutForce, 1.25f * shelloutForce);
    // The disorderly force is built on world axes, so the way the port points has no effect on it.
    const Vec3 force = isDisorderly ? Vec3{strength, 0, Random::Range(-5.0f, 35.0f)} : shellOuter->Forward() * strength;
    shell->GetComponent<GunShellController>()->Configure(force / kForcePerImpulse);
}

void GunShellController::Configure(Vec3 outForce) {
    if (!shellRigi) return;
    // The body sits on a child node and moves away from this object in flight; without the reset a
    // reused case would start where its last flight ended.
    shellRigi->GetTransform()->SetLocalPosition(engine::kZero);
    shellRigi->GetTransform()->SetLocalRotation({});

    shellRigi->SetUseGravity(true);
    shellRigi->SetKinematic(false);
    shellRigi->SetConstraints({});
    shellRigi->SetMaxAngularVelocity(Random::Range(26.0f, 38.0f));
    // Both velocities are set rather than added to, which discards what the last flight left; the
    // impulse then comes on top of the toss.
    shellRigi->SetAngularVelocity(kToss);
    shellRigi->SetVelocity(kToss);
    shellRigi->AddForce(outForce, engine::ForceMode::Impulse);
    AddTorque(Random::Range(-0.25f, 0.4f));
    RemoveShell();
}

void GunShellController::AddTorque(float value) {
    if (!shellRigi) return;
    // The sign is flipped half of the time, so Configure's range of -0.25 to 0.4 gives strengths
    // from -0.4 to 0.4.
    const float strength = Random::Value() > 0.5f ? value : -value;
    shellRigi->AddLocalTorque(Random::Rotation().EulerAngles() * strength);
}

void GunShellController::RemoveShell() {
    CallLater(kFlightSeconds, [this] { ReturnObjToPool(); });
    if (SoundController::IsSoundOn() && !SoundManager::Instance().IsPlaying(kLandingSound)) {
        // The call captures nothing, so the sound does not depend on the case still being in use.
        kestrix::Game::DelayedCall([] { SoundManager::Instance().Play(kLandingSound); }, kLandingSeconds);
    }
}

void GunShellController::ReturnObjToPool() {
    ObjectPools::Destroy(GetObject());
}
