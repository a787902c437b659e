#include "combat/battle/components.h"

#include "combat/battle/combat_rooms.h"
#include "combat/battle/practice_shoot_view.h"
#include "engine/scene/object.h"
#include "gameplay/battle/stage_rooms.h"

void RegisterCombatBattleComponents() {
    engine::RegisterComponents<PracticeShootView>();
    StageRooms::Set(&CombatRooms());
}
