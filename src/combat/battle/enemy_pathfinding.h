#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

class BattleRoomDoorCtrl;

/// One point of a room's path.
class PathPointInfo : public engine::Component {
public:
    /// In the world.
    engine::Vec3 postion() const;
};

/// One route through a room: the waypoints from a door towards the player, and the places at its end from which a
/// monster attacks.
class EnemyPathfinding : public engine::Component {
public:
    using Points = std::vector<engine::Ref<PathPointInfo>>;

    static void Describe(engine::Schema<EnemyPathfinding>& schema);

    const Points& GetAllPoints() const { return waypoints; }
    const Points& GetAttackPoints() const { return attackPoints; }

    /// Notes how long the monster that took this path in that wave needs for its door.
    void AddMoveTime(int round, float times) { mMoveEnemyTime[round] = times; }
    /// 0 for a wave that sent nobody this way.
    float GetMoveTime(int round) const;

    /// Monsters take a path of their row's `pathType`; 0 is no type.
    int pathType = 0;
    /// May be empty.
    engine::Ref<BattleRoomDoorCtrl> roomDoor;

private:
    Points waypoints, attackPoints;

    std::map<int, float> mMoveEnemyTime;
};
