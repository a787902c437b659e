/*
 * Carries a hit from the shot record to its outcome. MultiOnCollider plays the effects, lets
 * HandleDamage lower the life, and then either plays the hit animation or calls Die. Die may set
 * off a blast, hide the target after its death animation, or bring an obstacle straight back. The
 * shot and its result are changed along the way, so whoever passed them in can read the dodge, the
 * critical hit and the final damage from them.
 */
#include "data/records/Monsters.pb.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/mono_async_task.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/shooting/delay_disable.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/drop_down_target.h"
#include "gameplay/targets/hit_score.h"
#include "gameplay/targets/target_extensions.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/target_rules.h"

using engine::Ref;
using QV::Util::MonoAsyncTask;

namespace {

/// Between the sounds of one shot's hits.
constexpr float kHitSoundSeconds = 0.12f;
// Indexed by the value of TargetObjAniState, so the order must match that enum. "hit" and "death"
// must also match the aliases given in InitClips.
constexpr std::string_view kStateNames[] = {"idle", "reaction", "hit", "death", "wait"};

float Roll() {
    return engine::Random::Range(0.0f, 100.0f);
}

void Sound(const TargetAudioPool::Clip& clip, float delay = 0) {
    if (!clip) return;
    // Holds its own copy of the clip, as the delayed call runs after this function has returned.
    const auto play = [clip] {
        QV::Sound::SoundManager::Instance().PlayClip(clip, false, QV::Sound::MuteType::SoundEff);
    };
    if (delay > 0) {
        MonoAsyncTask::Instance()->QueueOnMainThread(play, delay);
    } else {
        play();
    }
}

void ShowEffect(TargetFx::Effect effect, engine::Vec3 pos) {
    if (!effect) return;
    // Moved before it is switched on, so that it does not appear at its previous place first.
    effect->GetTransform()->SetPosition(pos);
    effect->SetActive(true);
    if (const auto timed = effect->GetComponent<DelayDisable>()) {
        timed->SetEnabled(true);
        timed->PlayEff(pos, nullptr, false);
    }
}

}  // namespace

void TargetObject::AddLife(int v) {
    m_life = TargetRules::LifeAfterChange(m_life, v, MaxLife);
}

// Ignores targets that are not activated and results with a negative score. `seqence` is the hit's
// place within one shot or blast and delays its score sound.
void TargetObject::MultiOnCollider(ShootData& data, ShootResult& sr, int seqence) {
    if (!IsActivated() || sr.hitScore < 0) return;
    const int scoreIdx = data.listResults.empty() ? 0 : data.listResults.back().hitScoreIndex;
    playEffect(TargetEffStatus::Hit, sr.hitRealPos, scoreIdx + 1, seqence);

    if (!TakesDamage()) {
        PlayAnimation(TargetObjAniState::hit, &sr, &data, 0);
        return;
    }
    // Such a monster loses no life here: it plays the hit animation and cannot reach Die by this
    // path.
    const bool onlyKnocked = mMonsterType == kestrix::data::MonsterType::AttackFly;
    if (!onlyKnocked) HandleDamage(data, sr);
    if (onlyKnocked || m_life > 0) {
        PlayAnimation(TargetObjAniState::hit, &sr, &data, m_life);
    } else {
        Die(data, sr);
    }
}

bool TargetObject::TakesDamage() const {
    return IsMonsterOrBullet() || HasAttribute(TargetAttribs::IsPenetrative) ||
           HasAttribute(TargetAttribs::DeadNextRound);
}

// Anything but a monster or a bullet loses one life per hit, whatever the damage. Monsters and
// bullets lose the computed damage, while invincibility and head shots apply to monsters alone.
void TargetObject::HandleDamage(ShootData& data, ShootResult& sr) {
    if (!IsMonsterOrBullet()) {
        --m_life;
        return;
    }
    const bool isMonster = Kind() == ObstacleType::CSMonster;
    if (isMonster && IsInvincible()) return;

    int damage = GetAttackDamage(data, sr);
    // Applied after any critical bonus, and written to the result as well so that it agrees with
    // the life lost.
    if (isMonster && sr.hitScore == kHeadScore) sr.hitDamage = damage = TargetRules::HeadShotDamage(damage);
    m_life -= damage;
}

int TargetObject::GetAttackDamage(ShootData& data, ShootResult& sr) const {
    // The dodge is rolled first, so a dodged hit returns before the roll for a critical.
    if (TargetRules::IsDodged(Roll(), CurDodge, data.hitAccuracy)) {
        sr.isDodge = data.isDodge = true;
        return 0;
    }
    if (TargetRules::IsCritical(Roll(), data.hitCrit)) {
        data.isCrit = true;
        data.hitDamage = TargetRules::CriticalDamage(data.hitDamage);
    }
    return sr.hitDamage = data.hitDamage;
}

void TargetObject::Die(ShootData& data, ShootResult& sr) {
    // Set before the blast below, because BoomAllTarget picks its targets by this flag.
    IsDead = true;
    mShootRound = data.round;
    const float seconds = PlayAnimation(TargetObjAniState::death, &sr, &data);

    if (Kind() == ObstacleType::OilDrum) BoomAllTarget(0, data.round);
    // With a duration of 0 nothing is scheduled, and the target is not hidden from here.
    if (seconds > 0 && CanDestroy()) MonoAsyncTask::Instance()->addCoroutine(delayInactive(this, seconds));
    // Undoes the death at once: with one life and IsDead cleared, the next hit can kill the
    // obstacle again.
    if (Kind() == ObstacleType::CSObstacle) Reborn();
}

bool TargetObject::CanDestroy() const {
    return IsMonsterOrBullet() || (HasAttribute(TargetAttribs::IsPenetrative) && Kind() != ObstacleType::CSObstacle);
}

// Takes a checked reference instead of running on `this`, because the target may be gone when the
// wait ends; hence the second test. While isDelayInactiving is set, ApplyRoundAttribute does not
// hide an ordinary dead target, so the death animation can finish.
engine::Routine TargetObject::delayInactive(Ref<TargetObject> target, float t) {
    if (!target) co_return;
    target->isDelayInactiving = true;
    target->LeaveParent();

    co_await engine::Seconds(t);
    if (!target || !target->m_objShape) co_return;
    if (target->Kind() == ObstacleType::CSMonsterBullet) {
        target->DestroyTarget();
    } else {
        target->Show(false);
    }
}

void TargetObject::LeaveParent() {
    const Ref<engine::Transform> parent = m_trans ? m_trans->Parent() : nullptr;
    if (!parent) return;
    if (parent->Name() != "TargetGroup") {
        // Remembered for HandOver, which creates the replacement under this parent.
        m_objShapeParent = parent;
        m_trans->SetParent(nullptr);
    }
    AnimUtility::SafeStop(m_aniEventCtrl);
}

void TargetObject::DestroyTarget() {
    m_life = 0;
    IsDead = true;
    mTargetMgr->RemoveTree(this);
    Show(false);
}

void TargetObject::Reborn() {
    m_life = 1;
    IsDead = false;
}

void TargetObject::DropDownRigibody() {
    if (const auto player = aniPlayer.As<DropDownTarget>()) player->OpenRigiAndDropDown();
}

// Returns the length of the animation, which Die uses as the delay before hiding. An aniPlayer
// takes precedence over the clips of m_aniHitDeath; with neither, the result is 0.
float TargetObject::PlayAnimation(TargetObjAniState anim, ShootResult* sr, ShootData* data, int life) {
    const bool isHit = anim == TargetObjAniState::hit;
    // The strip gets the real life, not the `life` argument, which is 0 for targets that take no
    // damage.
    if (isHit && lifeStrip && Kind() != ObstacleType::None) lifeStrip->OnBeingHit(m_life);
    if (isHit && Kind() == ObstacleType::CSMonster) AnimUtility::SafePlay(m_aniHitDeath, "hit");

    if (aniPlayer) return aniPlayer->PlayAnimation(anim, sr, data, life);
    if (!m_aniHitDeath) return 0;
    // Makes the next Activate return the target to its idle animation.
    if (isHit && bWaitWhenHited) IsWait = true;
    return AnimUtility::SafePlay(m_aniHitDeath, kStateNames[static_cast<int>(anim)]);
}

void TargetObject::playEffect(TargetEffStatus status, engine::Vec3 pos, int scoreIdx, int sequnce) {
    if (const auto* clips = audioPool.getTargetEffect(status)) {
        for (const TargetAudioPool::Clip& clip : *clips) Sound(clip);
    }
    if (status == TargetEffStatus::Hit) {
        // Hit number 0 sounds at once, number 2 after 0.24 seconds.
        Sound(audioPool.getTargetEffect(TargetEffStatus::HitBase, scoreIdx), sequnce * kHitSoundSeconds);
    } else if (status == TargetEffStatus::HitBase) {
        Sound(audioPool.getRandomTargetEffect(TargetEffStatus::Hit));
    }

    // Hits show the single effect that belongs to the score; other states show their whole list.
    if (status == TargetEffStatus::Hit || status == TargetEffStatus::HitBase) {
        ShowEffect(fxPool.getFxList(TargetEffStatus::Hit, scoreIdx), pos);
    } else if (const auto* effects = fxPool.getFxList(status)) {
        for (const TargetFx::Effect& effect : *effects) ShowEffect(effect, pos);
    }
}
