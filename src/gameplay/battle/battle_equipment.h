#pragma once

#include <string>

#include "data/loading/equip_path.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class ArmController;
class Shooter;

namespace engine {
class Object;
}

/// The steps that a battle's load and a weapon swap are made of. Each throws when a row or a template is missing.
namespace BattleEquipment {

/// Sets `prefab`, in a later step.
engine::Routine Fetch(std::string path, engine::Ref<engine::Object>& prefab);
/// Fills one of the loader's kept objects in a later step, unless it is there already.
void Request(EquipType type, const std::string& name, engine::Ref<engine::Object>& kept);
void RequestArmAndBow();

engine::Ref<ArmController> CreateWeapon(engine::Ref<engine::Object> prefab);
void Bind(engine::Ref<Shooter> shooter, engine::Ref<ArmController> weapon);
/// Hang the weapon under the aim.
void HoldForPractice(const Shooter& shooter, const ArmController& weapon);
void HoldForCombat(const Shooter& shooter, const ArmController& weapon, int weaponId);
/// Notes where the weapon wants its crosshair, for `StaticObjectManager::UpdateCrosshairPos`.
void RecordCrosshairPlacement(const ArmController& weapon);

}  // namespace BattleEquipment
