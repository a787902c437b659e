#pragma once

#include <optional>
#include <vector>

#include "combat/monsters/skill_controller.h"
#include "engine/core/math.h"

struct ShootData;
struct ShootResult;

namespace kestrix::data {
class ItemData;
enum LifeBarState : int;
}  // namespace kestrix::data

/// All that monsters tell the battle's screen and ask of the player. What the battle lacks is skipped.
namespace MonsterHud {

/// Where to aim at the player; nothing without one.
std::optional<engine::Vec3> PlayerAim(const TargetObject& monster);

void ShowLife(const TargetObject& monster, int life);
void ShowDamage(TargetObject& monster, const ShootResult& sr, const ShootData& data);
/// Only a bar that a hit has shown follows a skill.
void ShowSkill(const TargetObject& monster, SkillController::SkillState state, kestrix::data::LifeBarState barState);
/// Takes away its life bar and its blast prompt.
void ShowDeath(const TargetObject& monster);

void CountKill(const TargetObject& monster);
void CountHeadShot(const TargetObject& monster);
void ShowEnemyCount(const TargetObject& monster);

/// The gold or the hit points that an item gives, over the monster that dropped it.
void ShowItemTip(TargetObject& monster, const kestrix::data::ItemData& item);
/// An empty gift ends the award room.
void OfferAward(const TargetObject& figure, const std::vector<int>& itemIds, int figureId);

}  // namespace MonsterHud
