/*
 * Exposes a path's type, points and door to the engine's schema and looks up the move time noted
 * for a wave. A wave without an entry gives 0, and the lookup adds none to the map.
 */
#include "combat/battle/enemy_pathfinding.h"

#include "combat/battle/battle_room_door_ctrl.h"
#include "engine/scene/scene.h"

engine::Vec3 PathPointInfo::postion() const {
    return GetTransform()->Position();
}

void EnemyPathfinding::Describe(engine::Schema<EnemyPathfinding>& schema) {
    schema.Field("pathType", &EnemyPathfinding::pathType)
        .Field("waypoints", &EnemyPathfinding::waypoints)
        .Field("attackPoints", &EnemyPathfinding::attackPoints)
        .Field("roomDoor", &EnemyPathfinding::roomDoor);
}

float EnemyPathfinding::GetMoveTime(int round) const {
    const auto found = mMoveEnemyTime.find(round);
    return found == mMoveEnemyTime.end() ? 0 : found->second;
}
