/*
 * Makes a gas cloud that gives a buff to monsters within its radius. InitData must come first: it
 * sets the values, shows the gas and fixes the lifetime, and until then Update does nothing. After
 * that, Update seeks a monster about once a second through FindMonster.
 */
#include "combat/monsters/n2_controller.h"

#include "combat/monsters/buff_manager.h"
#include "combat/monsters/monster_effects.h"
#include "data/data_service.h"
#include "data/records/Skills.pb.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using engine::Time;

namespace {

constexpr float kTickSeconds = 1;

}  // namespace

void N2Controller::Describe(engine::Schema<N2Controller>& schema) {
    schema.Field("effectPrefab", &N2Controller::effectPrefab).Field("gasSound", &N2Controller::gasSound);
}

void N2Controller::InitData(TargetManager* targetMgr, float radius, int buffID, int round) {
    mTargetMgr = targetMgr;
    mAttackRadius = radius;
    mTrigerBuffID = buffID;
    mRound = round;
    // Counting starts now, so the first search comes more than a second later.
    mLastUpdate = Time::RealNow();

    MonsterEffects::Play(gasSound);
    const auto gas =
        effectPrefab ? nudra::Utils::CreateGameObject(effectPrefab, nullptr, GetTransform()->Position()) : nullptr;
    // The cloud lasts as long as its particles. With no prefab that time is 0, and it is destroyed
    // without a delay.
    engine::Destroy(GetObject(), MonsterEffects::PlayOut(gas));
}

void N2Controller::Update() {
    if (!mTargetMgr || Time::RealNow() - mLastUpdate <= kTickSeconds) return;
    mLastUpdate = Time::RealNow();
    FindMonster();
    if (mTarget && !mTarget->IsDead && mTarget->BuffMgr) mTarget->BuffMgr->AddBuff(mTrigerBuffID, 0);
}

bool N2Controller::FindMonster() {
    const auto* buff = kestrix::DataService::Instance().skillBuffDatas().Find(mTrigerBuffID);
    if (!buff || !mTargetMgr) return false;
    for (const auto& monster : mTargetMgr->GetRemainEnemyList(mRound)) {
        // The check uses the buff's type, so a monster already under a buff of that type is passed
        // over.
        if (!monster->BuffMgr || monster->BuffMgr->HasBuffID(buff->bufftype())) continue;
        // The edge is outside: with a radius of 5, a distance of 4.9 counts and 5 does not.
        if (Distance(monster->getWorldPos(), GetTransform()->Position()) >= mAttackRadius) continue;
        mTarget = monster;
        return true;
    }
    return false;
}
