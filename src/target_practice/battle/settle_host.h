#pragma once

#include "engine/core/ref.h"

namespace engine {
class Transform;
}

/// What the settlement panels of target practice ask of the battle view that opens them.
class SettleHost {
public:
    /// The level being settled: the id of the battle's level record.
    virtual int SettledLevel() const = 0;
    /// Slides the top bar and the weapon button away.
    virtual void OnSettle() = 0;
    /// Leaves the battle for the menus. It may be asked more than once.
    virtual void LeaveBattle() = 0;

protected:
    ~SettleHost() = default;
};

/// What the award popup hands its bonus to: the battle view of a target-practice level.
class AwardHost {
public:
    /// Seconds more for a timed level.
    virtual void OnRewardTime(int seconds) = 0;
    /// Shots more for a rifle level.
    virtual void OnRewardBulltes(int bullets) = 0;
    /// The text of the shots left, where the bullets fly to; empty without one.
    virtual engine::Ref<engine::Transform> BulletCount() const = 0;

protected:
    ~AwardHost() = default;
};
