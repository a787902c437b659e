#include "combat/battle/components.h"

#include "combat/battle/practice_shoot_view.h"
#include "engine/scene/object.h"

void RegisterCombatBattleComponents() {
    engine::RegisterComponents<PracticeShootView>();
}
