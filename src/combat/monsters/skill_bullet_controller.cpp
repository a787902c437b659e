/*
 * Moves a monster's bullet or shield, shows its wear and ends it. FlyBullet stores the damage and
 * schedules Launch, which fixes the path and sets mBulletUpdate; from then on Update moves the
 * body and tests for arrival. ReachPlayer and a shot that kills both end in Dead, which picks the
 * ending from the row's destroyevent and from mIsAutoDestroy, the flag that tells arrival from
 * being shot down. BulletObj has to be filled in before FlyBullet, or nothing is launched.
 */
#include "combat/monsters/skill_bullet_controller.h"

#include <numeric>

#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_rules.h"
#include "data/records/Skills.pb.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/scene_utils.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"

using engine::Ref;
using engine::Time;
using engine::Vec3;
namespace data = kestrix::data;

namespace {

constexpr float kHitDistance = 1;
/// A curve bends to the side by a whole number of units, from -kSway to kSway - 1.
constexpr int kSway = 5;
/// How long an ended bullet stays.
constexpr float kVanishSeconds = 0.1f;
// Longer than the vanishing time, since the scattered pieces need to be seen before the object
// goes.
constexpr float kBreakSeconds = 2;

}  // namespace

bool SkillBulletObj::CanMove() const {
    return bulletData->bullettype() != data::DefenceBullet || bulletData->flytype() != data::StopMove;
}

// The z test catches a bullet that jumps past the hit distance in one frame: at 60 units a second
// a frame of 0.05 s moves it 3 units. It takes for granted that bullets fly towards lower z, and
// it ignores how far to the side they are.
bool SkillBulletObj::AttackPlayer(Vec3 position) const {
    return Distance(position, TargetPlayerPos) < kHitDistance || position.z < TargetPlayerPos.z;
}

// Stages of 30, 20 and 50 give 100. A bullet with no stages gives 0.
int SkillBulletObj::GetMaxDefence() const {
    return std::accumulate(bulletDefanceList.begin(), bulletDefanceList.end(), 0);
}

void SkillBulletController::Describe(engine::Schema<SkillBulletController>& schema) {
    schema.Field("bulletStats", &SkillBulletController::bulletStats)
        .Field("partsOuterRoot", &SkillBulletController::partsOuterRoot)
        .Field("partsInnerRoot", &SkillBulletController::partsInnerRoot)
        .Field("splashSounds", &SkillBulletController::splashSounds)
        .Field("hitSounds", &SkillBulletController::hitSounds)
        .Field("flySounds", &SkillBulletController::flySounds)
        .Field("defaultExplosionForce", &SkillBulletController::defaultExplosionForce);
}

// The sound comes before the search for the node, so a missing node costs only the effect. The
// node lends its position once and is not handed to Attach.
void SkillBulletController::HiddenBulletEffect(const std::string& soundName, const std::string& effectName,
                                               const std::string& attachName, Ref<engine::Transform> targetTrans) {
    MonsterEffects::PlaySound(soundName);
    const auto node = targetTrans ? SceneUtils::FindChild(targetTrans, attachName) : nullptr;
    const auto effect = node ? MonsterEffects::Attach(effectName, nullptr) : nullptr;
    if (!effect) return;
    effect->GetTransform()->SetPosition(node->Position());
    MonsterEffects::PlayOut(effect);
}

// The pieces are recorded before anything can scatter them. With no looks the loop body does not
// run, so front() is not reached on an empty list.
void SkillBulletController::OnCreate() {
    pieces.Record(partsInnerRoot);
    for (const auto& look : bulletStats) look->SetActive(look == bulletStats.front());
}

bool SkillBulletController::IsDefenceBullet() const {
    return BulletObj && BulletObj->bulletData->bullettype() == data::DefenceBullet;
}

void SkillBulletController::FlyBullet(int damage) {
    if (!BulletObj) return;
    BulletObj->bulletDamage = damage;
    CallLater(BulletObj->bulletData->delaylaunchtime(), [this] { Launch(); });
}

// The target may have died during the delay, so it is checked again here. BulletObj is not,
// because FlyBullet schedules this only when it is set.
void SkillBulletController::Launch() {
    if (!targetObj || targetObj->IsDead) return;
    targetObj->Activate();

    const data::SkillBulletData& row = *BulletObj->bulletData;
    const Vec3 start = targetObj->getWorldPos();
    const Vec3 aim = BulletObj->TargetPlayerPos;
    const float sway = static_cast<float>(engine::Random::Range(-kSway, kSway));
    // The middle point lies halfway in x and z, while its height is offsety itself and not an
    // addition to the start. From (0, 2, 20) to (0, 1, 0) with offsety 6 and sway 3 it is (3, 6,
    // 10).
    mBezier = {start, {(aim.x + start.x) / 2 + sway, row.offsety(), (aim.z + start.z) / 2}, aim};
    // Measured along the straight line, so a curve takes as long as a direct flight: 20 units at
    // speed 10 last 2 s. A speed of 0 gives 0, which Fly reads as already at the aim.
    flightSeconds = row.bulletspeed() > 0 ? Distance(aim, start) / row.bulletspeed() : 0;
    start_time = Time::Now();
    mBulletUpdate = true;
    MonsterEffects::Play(flySounds);
}

void SkillBulletController::Update() {
    if (!mBulletUpdate || !targetObj || !BulletObj->CanMove()) return;
    Fly();
    if (BulletObj->AttackPlayer(targetObj->getWorldPos())) ReachPlayer();
}

void SkillBulletController::Fly() {
    const data::SkillBulletData& row = *BulletObj->bulletData;
    engine::Transform& body = *targetObj->m_trans;
    if (row.flytype() == data::Line) {
        // A straight flight adds a step each frame and does not stop at the aim by itself; the
        // arrival test in Update ends it.
        const Vec3 direction = (mBezier.p2 - mBezier.p0).Normalized();
        body.SetPosition(body.Position() + direction * (row.bulletspeed() * Time::Delta()));
    } else if (row.flytype() == data::Parabola) {
        body.SetPosition(mBezier.GetPointAtTime(flightSeconds > 0 ? (Time::Now() - start_time) / flightSeconds : 1));
    }
}

// The flag has to be set before the kill, because Dead and Burst choose their behaviour by it.
void SkillBulletController::ReachPlayer() {
    mIsAutoDestroy = true;
    targetObj->Killed(0, CurrentWave(*targetObj), targetObj->Life());
    Messenger::Broadcast(Events::kHitPlayer, BulletObj->bulletDamage, IsZombie(*targetObj));
}

float SkillBulletController::hit(ShootResult&, ShootData&, int life) {
    if (IsDefenceBullet()) ShowStage(BulletObj->GetMaxDefence() - life);
    MonsterEffects::Play(hitSounds);
    return 0;
}

// Shows the first stage whose running sum exceeds the damage. With 30, 20 and 50 the sums are 30,
// 50 and 100, so damage 40 shows the second look. Damage of exactly 30 does too, as the test is
// strict, and at 100 no look is left on.
void SkillBulletController::ShowStage(int damageTaken) {
    const std::vector<int>& strengths = BulletObj->bulletDefanceList;
    int sum = 0;
    bool shown = false;
    for (std::size_t stage = 0; stage < strengths.size() && stage < bulletStats.size(); ++stage) {
        sum += strengths[stage];
        const bool holds = sum > damageTaken;
        bulletStats[stage]->SetActive(holds && !shown);
        shown = shown || holds;
    }
}

float SkillBulletController::death(ShootResult&, ShootData& data) {
    const float staysFor = Dead(data.round, data.baseDamage);
    Messenger::Broadcast(Events::kCheckMatchEnd);
    return staysFor;
}

// Motion stops first, so that Update cannot bring the bullet to the player again. The result is
// how many seconds the ended bullet stays.
float SkillBulletController::Dead(int round, int baseDamage) {
    mBulletUpdate = false;
    if (!BulletObj) return 0;
    const data::SkillBulletData& row = *BulletObj->bulletData;
    if (row.bullettype() == data::BoomBullet) Burst(round, baseDamage);

    if (row.destroyevent() == data::Disappear) {
        HiddenBulletEffect(row.hitsound(), row.hiteffect(), row.hiteffectattach(), targetObj->m_trans);
        return kVanishSeconds;
    }
    // Only an arrival ends this quietly; the same bullet shot down goes on to Explode.
    if (row.destroyevent() == data::HitBrokenAttackHide && mIsAutoDestroy) {
        MonsterEffects::PlaySound(row.hitsound());
        return kVanishSeconds;
    }
    Explode();
    return kBreakSeconds;
}

// A standing bomb that ended by itself kills the monster it belongs to, if there is one, and harms
// nothing around it. In the other cases it strikes its surroundings, with bulletparam as the
// radius.
void SkillBulletController::Burst(int round, int baseDamage) {
    const data::SkillBulletData& row = *BulletObj->bulletData;
    if (mIsAutoDestroy && row.flytype() == data::StopMove) {
        if (const auto father = targetObj->FatherObj) father->Killed(0, round, father->Life());
        return;
    }
    targetObj->KilledWithRadius(round, PercentOf(baseDamage, row.spreaddamagerate()),
                                static_cast<float>(row.bulletparam()));
}

// Runs once however often the bullet is ended. The inner parts are switched on before they are
// scattered.
void SkillBulletController::Explode() {
    if (std::exchange(mHasExploded, true)) return;
    MonsterEffects::PlayOneOf(splashSounds);
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    if (partsInnerRoot) partsInnerRoot->SetActive(true);
    pieces.Scatter(kDebrisScatter, defaultExplosionForce, partsInnerRoot);
}
