#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}
namespace kestrix::data {
enum MonsterType : int;
}
namespace QV::Data {
class TargetScoreProxy;
}
class BlastingPromptCtrl;
class HpManager;
class TargetObject;

/// What a combat room is filled with. Ids are those of target rows.
struct RoomPlan {
    struct Placement {
        /// 0 or less: plain scenery, the template `prefabName`.
        int targetId = 0;
        std::string prefabName;
        engine::Vec3 position, rotation, scale = engine::kOne;
    };

    /// Each wave's number and monsters.
    std::vector<std::pair<int, std::vector<int>>> waves;
    /// There from the start: the room's own targets, then its award boxes.
    std::vector<int> standing;
    std::vector<Placement> build;
};

/// All that targets ask of the battle they stand in.
class TargetHost {
public:
    virtual ~TargetHost() = default;

    /// The parent of targets that have no other.
    virtual engine::Ref<engine::Transform> Root() const = 0;
    virtual int CurrentRound() const = 0;
    virtual bool IsTimed() const = 0;
    /// A target has left at the end of its control clip.
    virtual void OnTargetLeft() = 0;

    /// Draws what the current room holds; ask once a room.
    virtual RoomPlan PlanRoom() = 0;
    /// The first room's targets all stand.
    virtual void OnFirstRoomBuilt() = 0;
    virtual int MonsterHp(kestrix::data::MonsterType type, int id) const = 0;
    /// Both are empty in a battle that shows no bars.
    virtual engine::Ref<HpManager> CreateLifebar(TargetObject& monster) = 0;
    virtual engine::Ref<BlastingPromptCtrl> CreateBlastTip(TargetObject& lock) = 0;

    /// A practice level's targets all stand.
    virtual void OnLevelBuilt(float farthestZ) = 0;
    /// May be null.
    virtual const QV::Data::TargetScoreProxy* RingScores() const = 0;
    /// Whether a practice level goes without this target, as it does without a key already won.
    virtual bool LeavesOut(int targetId) const = 0;
    virtual void OnKeyDropped(int targetId, engine::Vec3 point) = 0;
};
