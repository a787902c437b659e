/*
 * Tests rooms by trying them out and path layouts by counting. CheckRoom puts a copy of a room
 * into the world, casts shapes and rays at it through LaneIsClear and HasBackdrop, then takes the
 * copy away; the casts depend on that order. PathsServeTheMonsters counts the paths of each type
 * with CheckPaths and compares the counts with what the monsters and stages ask for. Both rules
 * read the packed game data afresh, and an empty table leaves them nothing to do.
 */
#include <map>
#include <set>

#include "combat/battle/base_room_info.h"
#include "combat/battle/enemy_pathfinding.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/base_field.h"
#include "gameplay/battle/shoot.h"
#include "packer/rules/battle_rules.h"
#include "packer/rules/packed_tables.h"

namespace packer {
namespace {

using engine::Physics;
using engine::Vec3;

constexpr Vec3 kEye = Shoot::kStand + Vec3{0, 5, 0};
constexpr float kLaneLength = 40;
/// Of a monster's feet, chest and head.
constexpr float kAimHeights[] = {1, 5, 10};

bool LaneIsClear() {
    constexpr float kShoulders = 2;
    // The sweep starts 40 units behind the eye and ends at it. The capsule reaches from 2 units
    // above the eye to 3 below, so a floor at the height of the stand, 5 below, is not touched.
    const Vec3 entrance = kEye - engine::kForward * kLaneLength;
    return Physics::CapsuleCastAll(entrance, entrance - engine::kUp, kShoulders, engine::kForward, kLaneLength).empty();
}

/// A shot that meets nothing has no point to fly to.
bool HasBackdrop(const PathPointInfo& point) {
    // One height without a hit is enough to fail the point.
    return std::ranges::all_of(kAimHeights, [&](float height) {
        return Physics::Raycast({kEye, point.postion() + engine::kUp * height - kEye}).has_value();
    });
}

void CheckRoom(Checker& checker, const Checker::Tree& scene) {
    const auto authored = scene.root->GetTransform()->FindDeep("GoField");
    const auto room = authored ? authored->GetComponent<BaseRoomInfo>() : nullptr;
    // Without "GoField" `room` is null too, so the test stops before it touches `authored`.
    if (!room || !authored->GetComponent<IBaseField>()) {
        return checker.Report(scene.source.path, "a room needs \"GoField\" with a BaseRoomInfo and a field plug-in");
    }

    // The casts need colliders that stand in the world, hence the copy. Points are read from the
    // copy, while reports name the authored room.
    const auto built = engine::Instantiate(room);
    if (!LaneIsClear()) checker.Report(scene, *room, "something stands in the lane by which the player comes in");
    for (const auto& point : built->GetComponentsInChildren<PathPointInfo>()) {
        if (!HasBackdrop(*point)) checker.Report(scene, *room, "no collider stands behind the point " + point->Name());
    }
    // The copy must go before the next room is tried, or its colliders would answer that room's
    // casts.
    engine::DestroyNow(built->GetObject());
}

/// The number of paths of each type.
std::map<int, int> CheckPaths(Checker& checker, const Checker::Tree& layout) {
    std::map<int, int> counts;
    for (const auto& path : layout.root->GetComponentsInChildren<EnemyPathfinding>()) {
        ++counts[path->pathType];
        if (path->GetAllPoints().empty()) checker.Report(layout, *path, "a path needs a waypoint");
        // A path with a single point is not walked, so it needs no attack points.
        if (path->GetAllPoints().size() > 1 && path->GetAttackPoints().size() < 2) {
            checker.Report(layout, *path, "a path that is walked needs two attack points or more");
        }
    }
    return counts;
}

}  // namespace

void PathsServeTheMonsters(Checker& checker) {
    const auto game = PackedGameData(checker);
    if (game.stagedatas().empty()) return;

    int mostBoxes = 0;
    for (const auto& stage : game.stagedatas()) {
        // The upper number is exclusive: 2 and 5 give at most 4 boxes. Where both are 3, the lower
        // number counts and gives 3.
        mostBoxes = std::max({mostBoxes, stage.value().boxminnumber(), stage.value().boxmaxnumber() - 1});
    }
    for (const std::string_view name : {BaseRoomInfo::kPaths, BaseRoomInfo::kUnlimitedPaths}) {
        const Checker::Tree* layout = checker.FindTemplate(name);
        if (!layout) return checker.Report(fmt::format("templates/{}.yaml", name), "the rooms' paths are missing");

        std::map<int, int> counts = CheckPaths(checker, *layout);
        for (const auto& entry : game.monsterdatas()) {
            const auto& monster = entry.value();
            // A box keeps its path to itself.
            const bool box =
                monster.monstertype() == kestrix::data::Box || monster.monstertype() == kestrix::data::Blast;
            const int needed = box ? mostBoxes : 1;
            // Path types of 0 or less ask for nothing. A type that the layout lacks is counted as
            // 0: with 4 boxes at most, a box type with 3 paths is reported, while another monster
            // is content with one.
            if (monster.pathtype() <= 0 || counts[monster.pathtype()] >= needed) continue;
            checker.Report(layout->source.path, fmt::format("monster {} needs {} of the path type {}", entry.key(),
                                                            needed, monster.pathtype()));
        }
    }
}

void RoomsCanBeFoughtIn(Checker& checker) {
    const auto game = PackedGameData(checker);
    std::set<std::string> checked;
    for (const auto& room : game.roomdatas()) {
        const std::string& name = room.value().resname();
        // Rows may share a scene, which is then tried once; if it does not exist, the first such
        // row is the one reported.
        if (!checked.insert(name).second) continue;

        if (const Checker::Tree* scene = checker.FindScene(name)) {
            CheckRoom(checker, *scene);
        } else {
            checker.Report("tables/RoomDatas", fmt::format("room {}: there is no scene '{}'", room.key(), name));
        }
    }
}

}  // namespace packer
