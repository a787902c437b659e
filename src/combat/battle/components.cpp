/*
 * Registers the combat battle's components with the engine and installs CombatRooms as the
 * StageRooms implementation, through which shared battle code reaches combat's rooms.
 */
#include "combat/battle/components.h"

#include "combat/battle/base_room_info.h"
#include "combat/battle/battle_room_door_ctrl.h"
#include "combat/battle/combat_rooms.h"
#include "combat/battle/enemy_pathfinding.h"
#include "combat/battle/practice_shoot_view.h"
#include "engine/scene/object.h"
#include "gameplay/battle/stage_rooms.h"

void RegisterCombatBattleComponents() {
    engine::RegisterComponents<PracticeShootView>();
    engine::RegisterComponents<BaseRoomInfo, BattleRoomDoorCtrl, EnemyPathfinding, PathPointInfo>();
    StageRooms::Set(&CombatRooms());
}
