/*
 * Brings the shared path tree into the room, sorts its paths by type and hands them out to boxes.
 * Asking for a type through GetAllBoxPaths marks it as a box type, and RemoveBoxPath acts on
 * marked types only, so the asking must come first.
 */
#include "combat/battle/base_room_info.h"

#include "combat/battle/battle_room_door_ctrl.h"
#include "combat/battle/battle_room_manager.h"
#include "combat/battle/enemy_pathfinding.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "framework/scene_tools/object_utils.h"

void BaseRoomInfo::Describe(engine::Schema<BaseRoomInfo>& schema) {
    schema.Field("bossDoorNode", &BaseRoomInfo::bossDoorNode)
        .Field("playerDestination", &BaseRoomInfo::playerDestination)
        .Field("roomMat", &BaseRoomInfo::roomMat)
        .Field("moveSpeed", &BaseRoomInfo::moveSpeed);
}

void BaseRoomInfo::Validate() const {
    if (!bossDoorNode) throw engine::ContentError("a room needs a bossDoorNode, or the player never leaves it");
    if (moveSpeed <= 0) throw engine::ContentError("moveSpeed must be above 0");
}

void BaseRoomInfo::Init() {
    LoadPathNode();
    // Without a tree the table stays empty, and every lookup yields the empty list.
    if (!pathNode) return;

    for (const auto& path : pathNode->GetComponentsInChildren<EnemyPathfinding>()) {
        // Paths of type 0 or below stay out of the table.
        if (path->pathType > 0) allPaths[path->pathType].push_back(path);
    }
}

void BaseRoomInfo::LoadPathNode() {
    const bool unlimited = BattleRoomManager::Instance().IsUnlimitedFirepower();
    const auto tree = nudra::Utils::CreateGameObjectWithName(unlimited ? kUnlimitedPaths : kPaths, GetTransform());
    if (tree) pathNode = tree->GetTransform();
}

const std::vector<engine::Ref<EnemyPathfinding>>& BaseRoomInfo::GetAllBoxPaths(int pathNum) {
    // Lets an unknown type return a reference too, without adding an entry to the table.
    static const std::vector<engine::Ref<EnemyPathfinding>> kNone;

    boxPathTypes.insert(pathNum);
    const auto paths = allPaths.find(pathNum);
    return paths == allPaths.end() ? kNone : paths->second;
}

void BaseRoomInfo::RemoveBoxPath(int pathNum, engine::Ref<EnemyPathfinding> path) {
    // Changes the very list that GetAllBoxPaths returned by reference, so a caller must not remove
    // while it loops over that list.
    if (HasBoxPath(pathNum) && allPaths.contains(pathNum)) std::erase(allPaths[pathNum], path);
}
