/*
 * Lets a swarm spread one buff over the monsters for a limited time. InitData stores what the buff
 * needs and starts the routine, which plays the sound and the effect, calls AddBuff once a second
 * and finally destroys its own object.
 */
#include "combat/monsters/hornet_controller.h"

#include "combat/monsters/buff_attach_manager.h"
#include "combat/monsters/monster_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/targets/target_manager.h"

namespace {

constexpr int kSwarmSeconds = 8;
constexpr engine::Vec3 kAttackPosition{0, 8, 30};

}  // namespace

void HornetController::Describe(engine::Schema<HornetController>& schema) {
    schema.Field("effectAttack", &HornetController::effectAttack).Field("beeFlying", &HornetController::beeFlying);
}

void HornetController::InitData(engine::Ref<TargetObject> emitter, TargetManager* targetMgr, int buffID,
                                int playerAttack) {
    mEmitter = emitter;
    mTargetMgr = targetMgr;
    mBuffID = buffID;
    mPlayerAttack = playerAttack;
    StartRoutine(Swarm());
}

engine::Routine HornetController::Swarm() {
    MonsterEffects::Play(beeFlying);
    nudra::Utils::PlayEffect(effectAttack, kAttackPosition, kSwarmSeconds);
    for (int second = 0; second < kSwarmSeconds; ++second) {
        // The wait comes first, so the buff falls after seconds 1 to 8 and not at the moment of
        // appearing.
        co_await engine::Seconds(1);
        AddBuff();
    }
    engine::Destroy(GetObject());
}

void HornetController::AddBuff() {
    if (!mTargetMgr) return;
    // The round is asked for on each call, so a wave that begins meanwhile is included.
    const auto monsters = mTargetMgr->GetRemainEnemyList(mTargetMgr->Host().CurrentRound());
    BuffAttachManager::Instance().AttachBuff(mBuffID, monsters, mEmitter, mPlayerAttack);
}
