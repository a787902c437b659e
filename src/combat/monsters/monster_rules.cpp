/*
 * Answers small questions about a monster from its data row, its type and the battle's host,
 * keeping no state.
 */
#include "combat/monsters/monster_rules.h"

#include "data/data_service.h"
#include "data/records/Monsters.pb.h"
#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using kestrix::data::MonsterData;

const MonsterData* MonsterRowOf(const TargetObject& target) {
    return kestrix::DataService::Instance().monsterDatas().Find(target.m_targetData->ID);
}

bool IsZombie(const TargetObject& monster) {
    return monster.monsterType() == kestrix::data::Zombie || monster.monsterType() == kestrix::data::ZombieBoss;
}

int CurrentWave(const TargetObject& monster) {
    return monster.GetTargetMgr()->Host().CurrentRound();
}

int BlastDamage(const MonsterData& bomb, int baseDamage) {
    // The bomb's own damage is added after the percentage and is not scaled by it: a share of 60
    // and a basedamage of 25 give 85.
    return PercentOf(baseDamage, bomb.boomattackparam()) + bomb.basedamage();
}
