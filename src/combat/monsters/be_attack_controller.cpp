/*
 * Turns a hit or a death into its visible and lasting results, chosen by the monster's type in its
 * table row. A hit may set off a carried bomb, which kills the bearer and hurts those around it;
 * otherwise the monster reacts and shows its wound. A death first runs what its type calls for,
 * such as drops, a blast or a spawned swarm, and then its death event, which decides whether the
 * model breaks apart. The flag hasBeenBoomKilled links the two paths, so that a bomb kill isn't
 * treated as a shot.
 */
#include "combat/monsters/be_attack_controller.h"

#include "combat/battle/drop_group_manager.h"
#include "combat/monsters/enemy_controller.h"
#include "combat/monsters/hornet_controller.h"
#include "combat/monsters/item_drop.h"
#include "combat/monsters/monster_anim_controller.h"
#include "combat/monsters/monster_effects.h"
#include "combat/monsters/monster_hud.h"
#include "combat/monsters/monster_rules.h"
#include "combat/monsters/n2_controller.h"
#include "combat/monsters/skill_bullet_controller.h"
#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/object_utils.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/targets/target_object.h"
#include "gameplay/targets/wood_break_effect_controller.h"

using engine::Object;
using engine::Ref;
namespace tables = kestrix::data;

namespace {

/// How long the pieces lie before the model is hidden.
constexpr float kDebrisSeconds = 2;
constexpr float kKillSoundDelay = 0.1f;
/// An award figure's own act, before its gift is offered.
constexpr float kGiftSeconds = 2;
constexpr float kKnockRadius = 0.1f;

void DropItem(TargetObject& monster, const tables::MonsterData& row) {
    DisplayDropItem(monster, DropGroupManager::Instance().HandleDropInMany(GetDropID(row)));
}

template <class T>
Ref<T> ComponentOf(Ref<Object> object) {
    // A null object gives a null component, so callers need only one check after a spawn.
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void BeAttackController::Describe(engine::Schema<BeAttackController>& schema) {
    schema.Inherit<MonsterReaction>()
        .Field("partsOuterRoot", &BeAttackController::partsOuterRoot)
        .Field("partsInnerRoot", &BeAttackController::partsInnerRoot)
        .Field("defaultExplosionForce", &BeAttackController::defaultExplosionForce)
        .Field("woodScale", &BeAttackController::woodScale);
}

void BeAttackController::OnCreate() {
    // The pieces are recorded at creation, before Explode can scatter them.
    pieces.Record(partsInnerRoot);
    useBreakEffect = !partsInnerRoot || partsInnerRoot->GetTransform()->ChildCount() == 0;
}

void BeAttackController::Start() {
    if (splashSounds.size() > 1) MonsterEffects::Play(splashSounds[1]);
}

float BeAttackController::hit(ShootResult& sr, ShootData& data, int life) {
    if (const Row* row = MonsterRowOf(*targetObj)) {
        // When the bomb goes off the hit ends here, without stagger or wound, since the bearer has
        // already been dealt its whole life in damage.
        if (sr.hitScore == kCarriedBombScore && CheckBoomInHand(data, row->droptargetid(), true)) return 0;
        MonsterHitByType(sr, *row);
    }
    ShowWound(sr, data, life);
    return 0;
}

void BeAttackController::MonsterHitByType(const ShootResult& sr, const Row& row) {
    if (targetObj->monsterType() == tables::Enemy) Stagger(row.interruptanim());
    if (targetObj->monsterType() != tables::AttackFly || !partsOuterRoot) return;
    if (const auto body = partsOuterRoot->GetComponentInChildren<engine::RigidBody>()) {
        // The body is freed from kinematic control before the push, because a kinematic body
        // doesn't respond to forces.
        body->SetUseGravity(true);
        body->SetKinematic(false);
        body->AddExplosionForce(defaultExplosionForce, sr.hitRealPos, kKnockRadius);
    }
}

bool BeAttackController::CheckBoomInHand(const ShootData& data, int dropBoomID, bool boomKill) {
    // An id of 0 or less, an id without a row, and a row that isn't a Blast all mean that no bomb
    // is carried. The caller then carries on as for an ordinary hit or death.
    const Row* bomb = dropBoomID > 0 ? kestrix::DataService::Instance().monsterDatas().Find(dropBoomID) : nullptr;
    if (!bomb || bomb->monstertype() != tables::Blast) return false;

    if (boomKill) {
        // Raised before the kill, so that FallInBattle finds it set even if the death runs inside
        // Killed.
        hasBeenBoomKilled = true;
        targetObj->Killed(0, data.round, targetObj->Life());
    }
    // Damage and radius come from the bomb's row, not from the row of the monster that carries it.
    targetObj->KilledWithRadius(data.round, BlastDamage(*bomb, data.baseDamage), bomb->boomradius());
    SkillBulletController::HiddenBulletEffect("", "fx_bomb_baozha", "a_fx_bomb_baozha1", targetObj->m_trans);
    return true;
}

float BeAttackController::death(ShootResult& sr, ShootData& data) {
    // Targets of another kind, and monsters without a row, get neither type handling nor a death
    // event here, only the usual time.
    if (targetObj->Kind() != TargetObject::ObstacleType::CSMonster) return kDebrisSeconds;
    StopLiving();
    PlayGoldFx();

    const Row* row = MonsterRowOf(*targetObj);
    if (!row) return kDebrisSeconds;
    MonsterDeadByType(sr, data, *row);
    return MonsterDeadEvent(*row);
}

void BeAttackController::MonsterDeadByType(const ShootResult& sr, const ShootData& data, const Row& row) {
    switch (targetObj->monsterType()) {
        case tables::Enemy:
        case tables::Boss: return FallInBattle(sr, data, row);
        case tables::Lock:
            // The monster's BaseDamage serves as a percentage of the shot's base damage: 200 at
            // 150 percent gives 300.
            return targetObj->KilledWithRadius(data.round, PercentOf(data.baseDamage, targetObj->BaseDamage),
                                               targetObj->BoomRadius);
        case tables::Box:
        case tables::WeaponBox:
        case tables::ItemBox: return DropItem(*targetObj, row);
        case tables::DeathPlayAni: return PlayDeadAction(row);
        case tables::Hornet:
            // An empty name or a missing outer root spawns nothing, and the death goes on without
            // a swarm.
            if (const auto swarm = ComponentOf<HornetController>(DisplayUnTarget(row.dropuntarget()))) {
                swarm->InitData(targetObj, targetObj->GetTargetMgr(), row.trigerbuffid(), data.hitDamage);
            }
            return;
        case tables::N2:
            if (const auto cloud = ComponentOf<N2Controller>(DisplayUnTarget(row.dropuntarget()))) {
                cloud->InitData(targetObj->GetTargetMgr(), row.boomradius(), row.trigerbuffid(),
                                CurrentWave(*targetObj));
            }
            return;
        default: return;
    }
}

void BeAttackController::FallInBattle(const ShootResult& sr, const ShootData& data, const Row& row) {
    CallLater(kKillSoundDelay, [] { MonsterEffects::PlaySound("enemy_explosion_01"); });
    DestroyChildShield();
    MonsterHud::CountKill(*targetObj);

    // Three outcomes follow. A plain shot counts a head shot if it was one, shows the number,
    // drops items and leaves the carried bomb behind. A shot that sets the bomb off during this
    // death does none of these. A death after hit has set the bomb off still drops items, unless
    // this shot also sets off a bomb. The last argument is false because the monster is dying
    // already and must not be killed again.
    const bool bombHit = sr.hitScore == kCarriedBombScore && CheckBoomInHand(data, row.droptargetid(), false);
    const bool shotDown = !bombHit && !hasBeenBoomKilled;
    if (shotDown) {
        if (sr.hitScore == kHeadScore) MonsterHud::CountHeadShot(*targetObj);
        MonsterHud::ShowDamage(*targetObj, sr, data);
    }
    if (!bombHit) DropItem(*targetObj, row);
    if (shotDown) DisplayTarget(row.droptargetid());
    // Sent last, so the kill has been counted and the drops made when listeners check for the end.
    Messenger::Broadcast(Events::kCheckMatchEnd);
}

void BeAttackController::PlayDeadAction(const Row& row) {
    // The row is captured by reference and so must outlive the delay. The target and its animator
    // are checked again when the call runs.
    const auto play = [this, &row] {
        if (targetObj && targetObj->AnimCtrl) targetObj->AnimCtrl->Play(row.deadaction());
    };
    if (row.deadactiondelay() > 0) {
        CallLater(row.deadactiondelay(), play);
    } else {
        play();
    }
}

void BeAttackController::DisplayTarget(int boomID) {
    const Ref<EnemyController> walk = targetObj->EnemyCtrl;
    // The bomb appears at the health bar's position, so a monster without a walk controller or
    // that anchor drops none.
    if (boomID > 0 && walk && walk->hpBarPos) targetObj->CreateDropBoom(boomID, walk->hpBarPos->Position());
}

Ref<Object> BeAttackController::DisplayUnTarget(const std::string& name) const {
    if (name.empty() || !partsOuterRoot) return nullptr;
    return nudra::Utils::CreateGameObjectWithName("Prefabs/Targets/" + name, nullptr,
                                                  partsOuterRoot->GetTransform()->Position());
}

float BeAttackController::MonsterDeadEvent(const Row& row) {
    // An Immortal monster keeps its model whole and plays no death effect.
    if (row.deadevent() == tables::Immortal) return 0;
    PlayDeathEffect(row.deadactiondelay());
    if (row.deadevent() == tables::UIAward) {
        OfferGift(row);
        return 0;
    }
    Explode();
    return kDebrisSeconds;
}

void BeAttackController::OfferGift(const Row& row) {
    // The items are drawn at the moment of death and only offered later: a row delay of 1 makes it
    // 3 seconds. The list and the id are copied into the call, so it doesn't need the row.
    const std::vector<int> itemIds = DropGroupManager::Instance().HandleMoreDropInOnce(row.dropgroupid());
    CallLater(row.deadactiondelay() + kGiftSeconds, [this, itemIds, figureId = row.id()] {
        if (targetObj) MonsterHud::OfferAward(*targetObj, itemIds, figureId);
    });
    if (!splashSounds.empty()) MonsterEffects::Play(splashSounds.front());
}

void BeAttackController::Explode() {
    MonsterEffects::PlayOneOf(splashSounds);
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    // A lunge that played on would carry the pieces with it.
    if (targetObj->AnimCtrl) targetObj->AnimCtrl->PauseAction();
    // False only if the inner root existed with children at creation, which is why it is used here
    // without a null check.
    if (!useBreakEffect) {
        partsInnerRoot->SetActive(true);
        pieces.Scatter(kDebrisScatter, defaultExplosionForce, partsInnerRoot);
    } else if (targetObj->ModelCenter) {
        WoodBreakEffectController::WoodBreakEffect(defaultExplosionForce, targetObj->ModelCenter->Position(),
                                                   woodScale);
    }
}
