/*
 * Walks a zombie along a random route and lets it attack over and over at the end. The first idle
 * call places it and schedules its start; later calls take the walk up again. After that,
 * callbacks drive it: each finished move starts the next until the nodes run out, and then each
 * attack schedules another. Moves, sound loops and repeats are tweens owned by this object, so one
 * Tween::Cancel stops them together, while the two delayed starts last until they run or death
 * cancels them.
 */
#include "combat/monsters/zombie.h"

#include <array>
#include <span>

#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Random;
using engine::Tween;
using engine::Vec3;
using QV::Sound::SoundManager;

namespace {

// ctrlAni finds its clips by these names, so they must match the names in the animation.
constexpr std::array WalkAniNames{"Walk_1", "Walk_2", "Walk_3", "Walk_4", "Walk_5"};
constexpr std::array HitAniNames{"Getting_shot_1", "Getting_shot_2"};
constexpr std::array DeathAniNames{"Dead_1_Falling_front", "Dead_2_Falling_Back"};
constexpr std::array AttackAniNames{"Attack_1", "Attack_2", "Attack_3"};
constexpr std::string_view IdleAniName = "idle_1";

constexpr std::array WalkSounds{"SE_ZOMBIE_WALK1", "SE_ZOMBIE_WALK2", "SE_ZOMBIE_WALK3"};
constexpr std::array AttackSounds{"SE_ZOMBIE_ATTACK02", "SE_ZOMBIE_ATTACK03", "SE_ZOMBIE_ATTACK04",
                                  "SE_ZOMBIE_ATTACK05", "SE_ZOMBIE_ATTACK06"};
constexpr std::array HitSounds{"SE_ZOMBIE_HIT01", "SE_ZOMBIE_HIT02", "SE_ZOMBIE_HIT03", "SE_ZOMBIE_HIT04",
                               "SE_ZOMBIE_HIT05"};
constexpr std::array DeathSounds{"SE_ZOMBIE_DEATH01", "SE_ZOMBIE_DEATH02", "SE_ZOMBIE_DEATH03"};

// Units a second; moveToPlayer turns it into the length of each move.
constexpr float kWalkSpeed = 2;
constexpr float kTurnSeconds = 0.2f;
constexpr float kWalkVolume = 0.7f;

void playRandomSound(std::span<const char* const> sounds, float vol = 1) {
    SoundManager::Instance().Play(Random::Pick(sounds), QV::Sound::MuteType::SoundEff, false, vol);
}

void playRandomWalkSound() {
    playRandomSound(WalkSounds, kWalkVolume);
}

void playRandomAttackSound() {
    playRandomSound(AttackSounds);
}

void playRandomHitSound() {
    playRandomSound(HitSounds);
}

void playRandomDeathSound() {
    playRandomSound(DeathSounds);
}

}  // namespace

void Zombie::Describe(engine::Schema<Zombie>& schema) {
    schema.Field("ctrlAni", &Zombie::ctrlAni);
}

// Drawn once, so a zombie keeps its walk, flinch and fall for life, while its attacks are drawn
// anew each time.
void Zombie::OnCreate() {
    WalkAniName = Random::Pick(WalkAniNames);
    HitAniName = Random::Pick(HitAniNames);
    DeathAniName = Random::Pick(DeathAniNames);
}

float Zombie::idle() {
    AnimUtility::SafeResume(ctrlAni);
    const float walkSeconds = ctrlAni ? ctrlAni->Length(WalkAniName) : 0;
    // A later call needs no delay or placing. It heads for the node at routeNodeIdx, which a
    // cancelled move has not passed.
    if (!std::exchange(isFirstMove, false)) {
        walk();
        moveToPlayer();
        return walkSeconds;
    }

    TakeRoute();
    GetTransform()->SetLocalScale(engine::kOne * targetObj->m_targetData->Scale);
    // No tweens, for stopping and pausing must not call these off.
    CallLater(Random::Range(0.0f, walkSeconds), [this] { walk(); });
    CallLater(targetObj->m_targetData->CtrlAniStartDelay, [this] { moveToPlayer(); });
    return walkSeconds;
}

// Without a field, a plugin or routes the route stays empty, and moveToPlayer then attacks from
// where the zombie stands.
void Zombie::TakeRoute() {
    const auto field = StaticObjectManager::goField;
    const auto plugin = field ? field->GetComponent<FactoryPlugin>() : nullptr;
    if (!plugin || plugin->EnemyRoutes().empty()) return;
    route = Random::Pick(plugin->EnemyRoutes());
    if (!route.empty()) GetTransform()->SetPosition(route[0]->Position());
    if (route.size() > 1) GetTransform()->LookAt(route[1]->Position());
}

void Zombie::walk() {
    if (!ctrlAni) return;
    // The random wait keeps zombies that set off together from sounding in step.
    Tween::Delay(this, Random::Range(0.0f, 5.0f), [this] { playWalkSoundLoop(); });
    ctrlAni->CrossFade(WalkAniName);
}

// The loop has no end of its own and runs until the tweens are cancelled.
void Zombie::playWalkSoundLoop() {
    playRandomWalkSound();
    Tween::Delay(this, Random::Range(3.0f, 7.0f), [this] { playWalkSoundLoop(); });
}

// The end of the route and a node that no longer exists both lead to the attack. The turn and the
// move start together, and the time follows the distance: 6 units at speed 2 take 3 s.
void Zombie::moveToPlayer() {
    if (routeNodeIdx >= route.size() || !route[routeNodeIdx]) return attack();
    const Vec3 node = route[routeNodeIdx]->Position();
    const Vec3 way = node - GetTransform()->Position();
    Tween::Rotate(this, engine::Quat::LookRotation(way).EulerAngles(), kTurnSeconds);
    Tween::Move(this, node, way.Length() / kWalkSpeed).OnComplete([this] { moveComplete(); });
}

void Zombie::moveComplete() {
    ++routeNodeIdx;
    moveToPlayer();
}

// Ends the walking sounds. It has to come before the attack, whose own repeat is a tween and would
// be cancelled too.
void Zombie::attack() {
    Tween::Cancel(this);
    playRandomAttack();
}

void Zombie::playRandomAttack() {
    playRandomAttackAni();
    playRandomAttackSound();
}

// The next attack starts when this clip ends. Without an animation there is no repeat, and the
// attack sounds once.
void Zombie::playRandomAttackAni() {
    if (!ctrlAni) return;
    const std::string_view clip = Random::Pick(AttackAniNames);
    ctrlAni->CrossFade(clip);
    Tween::Delay(this, ctrlAni->Length(clip), [this] { playRandomAttack(); });
}

void Zombie::playIdleAni() {
    ctrlAni->CrossFade(IdleAniName);
}

// Needs ctrlAni, which both callers check. It resumes first because PauseAnimation may have left
// the animation paused.
float Zombie::React(std::string_view clip) {
    AnimUtility::SafeResume(ctrlAni);
    ctrlAni->CrossFade(clip);
    return ctrlAni->Length(clip);
}

float Zombie::hit(ShootResult&, ShootData&, int) {
    if (!ctrlAni) return 0;
    playRandomHitSound();
    SoundManager::Instance().Play(Name());
    const float seconds = React(HitAniName);
    // As a tween, the return to idle can still be called off, which death relies on.
    Tween::Delay(this, seconds, [this] { playIdleAni(); });
    return seconds;
}

// Tweens and delayed calls both go before the fall starts; a pending walk or return to idle would
// otherwise fade over it.
float Zombie::death(ShootResult&, ShootData&) {
    Tween::Cancel(this);
    CancelCalls();
    if (!ctrlAni) return 0;
    playRandomDeathSound();
    return React(DeathAniName);
}

// The current clip plays on; only the movement and the scheduled steps end.
bool Zombie::StopAnimation() {
    Tween::Cancel(this);
    return false;
}

// Also freezes the clip, until idle, a hit or death resumes it.
bool Zombie::PauseAnimation() {
    Tween::Cancel(this);
    AnimUtility::SafePause(ctrlAni);
    return false;
}
