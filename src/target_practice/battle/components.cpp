/*
 * Registers the target-practice battle's two component types with the engine, one call for each.
 */
#include "target_practice/battle/components.h"

#include "engine/scene/object.h"
#include "target_practice/battle/shoot_view.h"
#include "target_practice/battle/target_enter_location.h"

void RegisterPracticeBattleComponents() {
    engine::RegisterComponents<ShootView>();
    engine::RegisterComponents<TargetEnterLocation>();
}
