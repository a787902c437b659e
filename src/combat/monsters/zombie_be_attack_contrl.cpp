/*
 * Plays a zombie's reactions to being shot. A hit staggers it, makes it cry out and is counted
 * against the part that was struck, and an arm or leg that has taken enough hits is torn off. A
 * killing shot settles the kill first, then starts the effects, and last turns off the collider
 * and the voices. Between shots a timer makes it groan. Both hit and death look up the monster's
 * row, and without one they log an error and skip the steps that depend on it.
 */
#include "combat/monsters/zombie_be_attack_contrl.h"

#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "data/records/Monsters.pb.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"

using engine::AudioSource;
using engine::Ref;
using MonsterEffects::PlayUnlessPlaying;

namespace {

/// The length of the fall.
constexpr float kDeathSeconds = 0.8f;
constexpr int kBossLimbHits = 4;
// The same push for each limb, whichever way the shot came from.
constexpr engine::Vec3 kLimbForce{0, 0, 1000};
// How long a torn-off limb stays in sight.
constexpr float kLimbSeconds = 1;
/// The groan timer may start this far beyond its limit, so that some zombies groan as they appear.
constexpr float kGroanHeadStart = 3;

}  // namespace

void ColliderInfo::Describe(engine::Schema<ColliderInfo>& schema) {
    schema.Field("mCollider", &ColliderInfo::mCollider);
}

void ZombieBeAttackContrl::Describe(engine::Schema<ZombieBeAttackContrl>& schema) {
    schema.Inherit<MonsterReaction>()
        .Field("attackedSound", &ZombieBeAttackContrl::attackedSound)
        .Field("explodeSound", &ZombieBeAttackContrl::explodeSound)
        .Field("zombieYell", &ZombieBeAttackContrl::zombieYell)
        .Field("mAudioClips", &ZombieBeAttackContrl::mAudioClips)
        .Field("timeLimit", &ZombieBeAttackContrl::timeLimit);
}

void ZombieBeAttackContrl::Start() {
    // With a limit of 5 the timer starts between 0 and 8. A draw of 6 groans at the first Update,
    // and a draw of 2 waits three seconds more.
    timer = engine::Random::Range(0.0f, timeLimit + kGroanHeadStart);
}

void ZombieBeAttackContrl::Update() {
    timer += engine::Time::Delta();
    if (timer < timeLimit) return;
    // The timer restarts even if PlayYellSound then stays silent, so a skipped groan is not made
    // up for before the next interval is over.
    timer = 0;
    PlayYellSound();
}

void ZombieBeAttackContrl::PlayYellSound() {
    // Update does not ask whether the zombie is dead, so this test is what keeps a fallen one from
    // groaning.
    if (mAudioClips.empty() || !zombieYell || !targetObj || targetObj->IsDead) return;
    zombieYell->SetClip(engine::Random::Pick(mAudioClips));
    PlayUnlessPlaying(zombieYell);
}

float ZombieBeAttackContrl::hit(ShootResult& sr, ShootData& data, int life) {
    if (const auto* row = MonsterRowOf(*targetObj)) {
        MonsterHitByType(sr, row->interruptanim());
    } else {
        engine::Log::Error("BeAttackController hit targetID is not exist :{}", targetObj->m_targetData->ID);
    }
    // The wound is shown even if the monster has no row.
    ShowWound(sr, data, life);
    return 0;
}

void ZombieBeAttackContrl::MonsterHitByType(const ShootResult& sr, int interruptAnim) {
    Stagger(interruptAnim);
    PlayUnlessPlaying(attackedSound);
    StaticAtkCount(sr.hitCollider);
}

int ZombieBeAttackContrl::armAttackLimit() const {
    // A boss loses a limb at the fourth hit on it, another zombie at the first.
    return targetObj->monsterType() == kestrix::data::ZombieBoss ? kBossLimbHits : 1;
}

void ZombieBeAttackContrl::StaticAtkCount(Ref<engine::Collider> collider) {
    // A shot may come without a collider, or strike one that has no ColliderInfo beside it.
    // Neither is counted.
    const auto info = collider ? collider->GetComponent<ColliderInfo>() : nullptr;
    if (info) SetAttackCount(info->mCollider, *collider);
}

void ZombieBeAttackContrl::SetAttackCount(ColliderTag colliderTag, const engine::Collider& collider) {
    // A part that was not hit before starts from 0, so its first hit counts as 1. Head and chest
    // are counted too, but have no limit to reach.
    const int hits = ++beAttackedCount[colliderTag];
    const bool arm = colliderTag == ColliderTag::ArmLeft || colliderTag == ColliderTag::ArmRight;
    const bool leg = colliderTag == ColliderTag::LegLeft || colliderTag == ColliderTag::LegRight;
    // Left and right are counted apart: three hits on a boss's left arm and one on its right tear
    // off neither, and the fourth on the left takes that arm.
    if ((arm && hits >= armAttackLimit()) || (leg && hits >= legAttackLimit())) AttackedDropDown(collider.GetObject());
}

void ZombieBeAttackContrl::AttackedDropDown(Ref<engine::Object> limb) {
    PlayUnlessPlaying(explodeSound);
    // A limb without a rigid body still bursts and vanishes, but it stays on its joint until then.
    if (const auto body = limb->GetComponent<engine::RigidBody>()) {
        // Off its joint, so that the walk does not carry it along.
        limb->GetTransform()->SetParent(GetTransform());
        // A kinematic body does not answer to forces, so this has to come before the push.
        body->SetKinematic(false);
        body->AddForce(kLimbForce);
    }
    // The limb is switched off, not destroyed.
    engine::Tween::Delay(limb, kLimbSeconds, [limb] { limb->SetActive(false); });
}

float ZombieBeAttackContrl::death(ShootResult& sr, ShootData& data) {
    // A target of another kind only reports the length of the fall: no gold, no kill and no
    // effects.
    if (targetObj->Kind() != TargetObject::ObstacleType::CSMonster) return kDeathSeconds;
    StopLiving();
    PlayGoldFx();
    DestroyChildShield();

    if (const auto* row = MonsterRowOf(*targetObj)) {
        MonsterDeadByType(sr, data);
        MonsterDeadEvent(row->deadactiondelay());
    } else {
        engine::Log::Error("BeAttackController death targetID is not exist :{}", targetObj->m_targetData->ID);
    }
    return kDeathSeconds;
}

void ZombieBeAttackContrl::MonsterDeadByType(const ShootResult& sr, const ShootData& data) {
    MonsterHud::CountKill(*targetObj);
    // A head shot is told by the score of the hit, not by the ColliderTag that the limb counts go
    // by.
    if (sr.hitScore == kHeadScore) MonsterHud::CountHeadShot(*targetObj);
    MonsterHud::ShowDamage(*targetObj, sr, data);
    if (targetObj->AnimCtrl) targetObj->AnimCtrl->PlayDeath();
    // Sent after CountKill, so that a listener that checks for the end of the match finds this
    // kill already counted.
    Messenger::Broadcast(Events::kCheckMatchEnd);
}

void ZombieBeAttackContrl::MonsterDeadEvent(float effectDelay) {
    PlayDeathEffect(effectDelay);
    MonsterEffects::PlayOneOf(splashSounds);
    CloseColliderOnDie();
    StopSoundOnDie();
}

void ZombieBeAttackContrl::CloseColliderOnDie() {
    targetObj->targetCtrl->ActiveCollider(false);
}

void ZombieBeAttackContrl::StopSoundOnDie() {
    // Each of the three voices may be missing. The splash sounds that MonsterDeadEvent has just
    // started are not in this list.
    for (const Ref<AudioSource>& voice : {explodeSound, attackedSound, zombieYell}) {
        if (voice) voice->Stop();
    }
}
