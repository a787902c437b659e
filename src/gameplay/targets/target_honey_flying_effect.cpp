/*
 * Bursts the hive on a hit and, on the killing hit, carries the swarm to a person and has it sting
 * them to death. death() calls Explode, then FindFlyingEndPos, which picks the victim and sets
 * flying; Update moves the swarm while that flag is set and hands over to Arrive. Arrive starts
 * the flailing and schedules WomanDeadByBeeAttack, which kills through an ordinary shot result.
 * The victim can die at any point on the way, so woman is tested again through PersonOf at each
 * stage.
 */
#include "gameplay/targets/target_honey_flying_effect.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/timers.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_controller.h"
#include "gameplay/targets/target_explod_effect.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Vec3;

namespace {

constexpr float kHandled = 10;
constexpr float kArrivedWithin = 0.1f;
constexpr float kBlastShownSeconds = 1;
// Both pairs count from the swarm's arrival. With a victim, the deadly shot comes at 3 s and the
// buzz and the vanishing effect end at 6.5 s; without one, the swarm is removed at 2 s and the
// rest ends at 2.5 s.
constexpr float kStingSeconds = 3, kLongVanishSeconds = 6.5f;
constexpr float kSwarmLeftSeconds = 2, kShortVanishSeconds = 2.5f;

// Null for a target that is missing, dead or without a shape, and for one whose animation player
// is of another type, so callers need a single test.
Ref<TargetExplodEffect> PersonOf(const Ref<TargetObject>& target) {
    if (!target || target->IsDead || !target->m_shape) return nullptr;
    return target->aniPlayer.As<TargetExplodEffect>();
}

}  // namespace

void TargetHoneyFlyingEffect::Describe(engine::Schema<TargetHoneyFlyingEffect>& schema) {
    schema.Field("defaultExplosionForce", &TargetHoneyFlyingEffect::defaultExplosionForce)
        .Field("SurroundEffect", &TargetHoneyFlyingEffect::SurroundEffect)
        .Field("HoneyAttackEffect", &TargetHoneyFlyingEffect::HoneyAttackEffect)
        .Field("ExplodeEffect", &TargetHoneyFlyingEffect::ExplodeEffect)
        .Field("AttackDisappear_long", &TargetHoneyFlyingEffect::AttackDisappear_long)
        .Field("AttackDisappear_short", &TargetHoneyFlyingEffect::AttackDisappear_short)
        .Field("BlockColliders", &TargetHoneyFlyingEffect::BlockColliders)
        .Field("BeeFlying", &TargetHoneyFlyingEffect::BeeFlying);
}

void TargetHoneyFlyingEffect::OnCreate() {
    const Ref<engine::Transform> own = GetTransform();
    if (const Ref<engine::Transform> outer = own->Find("Parts outer")) partsOuterRoot = outer->GetObject();
    if (const Ref<engine::Transform> inner = own->Find("Parts inner")) partsInnerRoot = inner->GetObject();
    partsCommonRootTransform = own->Find("Parts common");
    splashSounds = GetObject()->GetComponentsInChildren<engine::AudioSource>(true);

    // Both roots are optional: a null one fails the loop's first test and adds no pieces.
    for (const Ref<engine::Transform>& root :
         {partsInnerRoot ? partsInnerRoot->GetTransform() : nullptr, partsCommonRootTransform}) {
        for (int child = 0; root && child < root->ChildCount(); ++child) {
            origPositions.emplace_back(root->Child(child), root->Child(child)->LocalPosition());
        }
    }
    // Stays hidden until death() shows it for kBlastShownSeconds.
    if (ExplodeEffect) ExplodeEffect->SetActive(false);
}

void TargetHoneyFlyingEffect::Start() {
    if (SoundController::IsSoundOn() && BeeFlying) BeeFlying->Play();
}

void TargetHoneyFlyingEffect::Explode(Vec3 force) {
    // A hive burst by an earlier hit still gets a call from death(), which must not throw the
    // pieces a second time.
    if (hasExploded) return;
    if (!splashSounds.empty() && SoundController::IsSoundOn()) {
        if (const auto& splash = splashSounds[engine::Random::Range(0, static_cast<int>(splashSounds.size()))]) {
            splash->Play();
        }
    }
    const float strength = force.Length();
    if (const Ref<engine::MeshRenderer> look = GetComponent<engine::MeshRenderer>()) look->SetEnabled(false);
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    for (const Ref<engine::Collider>& block : BlockColliders) {
        if (block) block->SetEnabled(false);
    }
    if (partsInnerRoot) partsInnerRoot->SetActive(true);

    const Vec3 innerUp = partsInnerRoot ? partsInnerRoot->GetTransform()->Up() : engine::kUp;
    for (const auto& [piece, place] : origPositions) {
        if (!piece) continue;
        // Done while the body is still kinematic, since physics engines commonly refuse concave
        // meshes on freely moving bodies.
        if (const auto hull = piece->GetComponent<engine::MeshCollider>()) hull->SetConvex(true);
        // Scaled by strength below, this spreads the pieces around the push. For a force of 300 it
        // adds 300 along kForward, 120 to 240 along kUp and up to 270 to either side along kRight.
        const Vec3 direction = engine::kForward + engine::kUp * engine::Random::Range(0.4f, 0.8f) -
                               engine::kRight * engine::Random::Range(-0.9f, 0.9f);
        if (const auto body = piece->GetComponent<engine::RigidBody>()) {
            // Comes before the forces, because a kinematic body does not respond to them.
            body->SetKinematic(false);
            body->SetVelocity(engine::kZero);
            body->SetAngularVelocity(engine::kZero);
            body->AddForce(force + direction * strength);
            body->AddTorque(engine::Cross(innerUp, direction));
        }
    }
    if (SurroundEffect) {
        if (const auto bees = SurroundEffect->GetComponent<engine::ParticleSystem>()) bees->Stop();
    }
    hasExploded = true;
}

float TargetHoneyFlyingEffect::hit(ShootResult& /*sr*/, ShootData& /*data*/, int /*life*/) {
    Explode({0, 0, defaultExplosionForce});
    return kHandled;
}

float TargetHoneyFlyingEffect::death(ShootResult& sr, ShootData& data) {
    Explode({0, 0, defaultExplosionForce});
    if (ExplodeEffect) ExplodeEffect->SetActive(true);
    // Must precede the test of flying, which it sets when it finds a victim.
    FindFlyingEndPos(data.round);
    if (flying) {
        // The swarm starts from the point that was hit, not from the hive's own position.
        honeyFlyingGo = Play(HoneyAttackEffect, sr.hitRealPos);
        if (SoundController::IsSoundOn() && BeeFlying) BeeFlying->Play();
    } else {
        StopBuzzing();
    }
    kestrix::Game::DelayedCall(
        this, [this] { ExplodeEffect ? ExplodeEffect->SetActive(false) : void(); }, kBlastShownSeconds);
    return kHandled;
}

// Takes the first person in the round's list who passes PersonOf, not the nearest one. If there is
// none, flying stays false and death() silences the buzz.
void TargetHoneyFlyingEffect::FindFlyingEndPos(int round) {
    const TargetManager* manager = TargetManager::Instance();
    if (!manager) return;
    for (const Ref<TargetObject>& target : manager->FoundObstacleTarget(round)) {
        if (target->Kind() != kestrix::TargetController::ObstacleType::Woman) continue;
        const Ref<TargetExplodEffect> person = PersonOf(target);
        if (!person) continue;
        woman = target;
        // Set as soon as the swarm sets out, so the person already counts as attacked during the
        // flight.
        person->IsAttackedByBee = true;
        // The goal is fixed here; a person who moves afterwards is not followed.
        FlyingEndPos = person->head ? person->head->Position() : target->getWorldPos();
        curRound = round;
        flying = true;
        return;
    }
}

void TargetHoneyFlyingEffect::Update() {
    if (!flying) return;
    // Without a swarm object the goal stands in for its position, so the distance is 0 and Arrive
    // runs at once instead of the move below, which needs the object.
    const Vec3 at = honeyFlyingGo ? honeyFlyingGo->GetTransform()->Position() : FlyingEndPos;
    const float left = engine::Distance(at, FlyingEndPos);
    // At speed 5 and frames of 0.1 s a step is 0.5, so a swarm 2 units away gets there in four
    // steps and Arrive runs on the fifth frame.
    if (left > kArrivedWithin) {
        // A step never carries the swarm past its goal, however long the frame.
        const float step = std::min(engine::Time::Delta() * static_cast<float>(FlyingSpeed), left);
        honeyFlyingGo->GetTransform()->SetPosition(at + (FlyingEndPos - at).Normalized() * step);
        return;
    }
    Arrive();
}

void TargetHoneyFlyingEffect::Arrive() {
    // Cleared first, so that Update does not call Arrive again on the next frame.
    flying = false;
    if (const Ref<TargetExplodEffect> person = PersonOf(woman)) {
        person->BeeAction();
        // Parented to BeePos at local zero, so the effect moves with the flailing figure.
        const Ref<engine::Object> vanish = Play(AttackDisappear_long, engine::kZero, person->BeePos);
        kestrix::Game::DelayedCall(
            this,
            [this, vanish] {
                StopBuzzing();
                engine::Destroy(vanish);
            },
            kLongVanishSeconds);
        // Runs well before the cleanup above, and also removes the swarm object, which stays with
        // the victim until then.
        kestrix::Game::DelayedCall(
            this, [this] { WomanDeadByBeeAttack(); }, kStingSeconds);
        return;
    }
    // The person died during the flight: the swarm ends at the goal, with no one to sting.
    kestrix::Game::DelayedCall(
        this, [this] { engine::Destroy(honeyFlyingGo); }, kSwarmLeftSeconds);
    const Ref<engine::Object> vanish = Play(AttackDisappear_short, FlyingEndPos);
    kestrix::Game::DelayedCall(
        this,
        [this, vanish] {
            StopBuzzing();
            engine::Destroy(vanish);
        },
        kShortVanishSeconds);
}

void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
    // Someone shot dead during the sting gets no second killing, but the swarm below is removed
    // all the same.
    if (PersonOf(woman)) {
        // A shot without a shooter: its vectors are zero, and curRound files it under the round in
        // which the hive was destroyed.
        const auto shot = ShootData::GetData(engine::kZero, engine::kZero, engine::kZero, engine::kZero, 0,
                                             EnvMaterials::None, HitObjectType::None, curRound);
        const Ref<engine::Collider> first = woman->targetCtrl && !woman->targetCtrl->colliders.empty()
                                                ? woman->targetCtrl->colliders.front().collider
                                                : nullptr;
        shot->listResults.push_back(
            ShootResult::GetData(woman->ID(), engine::kUp, FlyingEndPos, 0, -1, 0, first, shot->hitDamage, false));
        // Life is cut to 1 before the shot lands, so the sting need not match whatever life was
        // left.
        woman->SetLife(1);
        woman->MultiOnCollider(*shot, shot->listResults.back(), 0);
    }
    engine::Destroy(honeyFlyingGo);
}

// Stopping is heard whatever the sound setting: a buzz started before the sound went off must end too.
void TargetHoneyFlyingEffect::StopBuzzing() {
    if (BeeFlying) BeeFlying->Stop();
}

// The position is local to parent when one is given and in world space otherwise. A null effect
// gives null, which leaves honeyFlyingGo empty after death() and makes Update arrive immediately.
Ref<engine::Object> TargetHoneyFlyingEffect::Play(const Ref<engine::Object>& effect, Vec3 position,
                                                  Ref<engine::Transform> parent) {
    if (!effect) return nullptr;
    const Ref<engine::Object> shown = parent ? engine::Instantiate(effect, parent) : engine::Instantiate(effect);
    if (parent) {
        shown->GetTransform()->SetLocalPosition(position);
        shown->GetTransform()->SetLocalRotation({});
    } else {
        shown->GetTransform()->SetPosition(position);
        shown->GetTransform()->SetRotation({});
    }
    for (const auto& particles : shown->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
    return shown;
}
