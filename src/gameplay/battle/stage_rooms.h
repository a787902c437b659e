#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"

struct RoomPlan;

namespace kestrix::data {
enum MonsterType : int;
}  // namespace kestrix::data

/// What the battle's common road asks of a combat stage's rooms and waves, which only combat has. Combat sets it up
/// with its components; until then a combat stage cannot start.
class StageRooms {
public:
    virtual ~StageRooms() = default;

    /// Null until combat has set it up.
    static StageRooms* Get();
    static void Set(StageRooms* rooms);
    /// Throws when combat has not set it up.
    static StageRooms& Required();

    /// Draws the stage's rooms and waves and makes the first room current.
    virtual void Draw(int stageId) = 0;
    /// Whether the draw left a current room.
    virtual bool HasCurrentRoom() const = 0;
    /// The scenes of all the drawn rooms, in order.
    virtual std::vector<std::string> Scenes() const = 0;
    /// Loads the current room as the battle's first, held until the loading screen lets it go.
    virtual engine::Routine LoadFirstRoom() = 0;
    /// Whether the room loaded last stands.
    virtual bool RoomLoaded() const = 0;
    /// Lets go of the room held by the loading screen.
    virtual void ReleaseHeldRoom() = 0;
    /// Whether the stage is of the type `UnlimitedFirepower`.
    virtual bool IsUnlimitedFirepower() const = 0;
    /// The stage drawn last; 0 before the first draw.
    virtual int StageId() const = 0;
    /// The last wave of the current room.
    virtual int LastWave() const = 0;

    /// What the current room is filled with; empty without one.
    virtual RoomPlan PlanRoom() = 0;
    /// Once the first room's monsters stand.
    virtual void MatchPathForEnemy() = 0;
    /// At the stage's level; 0 when none applies.
    virtual int MonsterHp(kestrix::data::MonsterType type, int id) const = 0;
};
