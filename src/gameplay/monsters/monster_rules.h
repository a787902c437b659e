#pragma once

#include "engine/core/math.h"

class TargetObject;

namespace kestrix::data {
class MonsterData;
}

/// The scores of a monster's hit colliders.
enum HitScore { kBodyScore = 0, kHeadScore = 1, kCarriedBombScore = 2 };

/// Null for a target that has no monster row.
const kestrix::data::MonsterData* MonsterRowOf(const TargetObject& target);
bool IsZombie(const TargetObject& monster);
/// The wave that the player is in.
int CurrentWave(const TargetObject& monster);

/// So many percent of `value`, rounded up.
inline int PercentOf(float value, float percent) {
    return engine::CeilToInt(value * percent / 100);
}
/// Of a bomb that something of the damage `baseDamage` sets off.
int BlastDamage(const kestrix::data::MonsterData& bomb, int baseDamage);
