#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "combat/battle/battle_room_info.h"
#include "engine/scene/component.h"

class BattleRoomDoorCtrl;

namespace engine {
class Material;
}

/// Stands on a room scene's "GoField". It brings in the paths that all rooms share, and names the way out.
class BaseRoomInfo : public engine::Component {
public:
    /// The templates of the paths: for all other stages, and for those of unlimited firepower.
    static constexpr std::string_view kPaths = "PathNode/PathPoint";
    static constexpr std::string_view kUnlimitedPaths = "PathNode/PathPointnew";

    static void Describe(engine::Schema<BaseRoomInfo>& schema);

    /// The paths of that type that no box has taken; empty for an unknown type.
    const std::vector<engine::Ref<EnemyPathfinding>>& GetAllBoxPaths(int pathNum);
    bool HasBoxPath(int pathNum) const { return boxPathTypes.contains(pathNum); }
    /// The path is then lost to walking monsters too.
    void RemoveBoxPath(int pathNum, engine::Ref<EnemyPathfinding> path);
    void ClearBoxPathForStage() { boxPathTypes.clear(); }

    void OnCreate() override { Init(); }
    void Validate() const override;

    engine::Ref<BattleRoomDoorCtrl> bossDoorNode;
    engine::Ref<engine::Transform> playerDestination;
    /// Takes the room row's texture, when there is one.
    std::shared_ptr<engine::Material> roomMat;
    /// Of the player on the way out.
    float moveSpeed = 30;

    engine::Ref<engine::Transform> pathNode;
    PathTable allPaths;

private:
    void Init();
    void LoadPathNode();

    /// The types that have been asked for as box paths.
    std::set<int> boxPathTypes;
};
