#pragma once

#include "framework/util/percent.h"
#include "gameplay/targets/hit_score.h"

class TargetObject;

namespace kestrix::data {
class MonsterData;
}

/// Null for a target that has no monster row.
const kestrix::data::MonsterData* MonsterRowOf(const TargetObject& target);
bool IsZombie(const TargetObject& monster);
/// The wave that the player is in.
int CurrentWave(const TargetObject& monster);

/// Of a bomb that something of the damage `baseDamage` sets off.
int BlastDamage(const kestrix::data::MonsterData& bomb, int baseDamage);
