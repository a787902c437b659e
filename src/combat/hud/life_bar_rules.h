#pragma once

#include "combat/monsters/skill_controller.h"
#include "engine/core/math.h"

namespace kestrix::data {
enum LifeBarState : int;
}

/// What the widgets over a monster have in common.
namespace LifeBarRules {

/// From 0 to 1; 0 when there is no full life to compare with.
float Ratio(int life, int fullLife);
/// Whether a skill's bar setting is meant for that moment of the skill.
bool AppliesAt(SkillController::SkillState state, kestrix::data::LifeBarState type);
bool Shows(kestrix::data::LifeBarState type);

/// The node over the monster's head; empty when it has none.
engine::Ref<engine::Transform> Anchor(engine::Ref<TargetObject> monster);
/// The point at which the monsters aim; the origin outside a battle.
engine::Vec3 PlayerPoint(const TargetObject& monster);

}  // namespace LifeBarRules
