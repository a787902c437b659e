#pragma once

#include <vector>

#include "engine/scene/component.h"

class Shooter;
class TargetObject;

/// Target practice with nothing but the shooting: it mounts the game's own rig and a weapon, stands dummies up, and
/// readies the next shot whenever one closes.
class ShootingRange : public engine::Component {
public:
    static constexpr int kDummyLife = 100'000'000;

    static void Describe(engine::Schema<ShootingRange>& schema);

    /// A dummy in that round of the present battle, with the middle of its chest at `position`.
    static engine::Ref<TargetObject> StandDummy(engine::Vec3 position, int round);

    void Start() override;

    engine::Ref<Shooter> shooter;
    int closedShots = 0;
    /// May be changed between loading the scene and its first step.
    int weaponId = 1;

private:
    void CloseShot();

    std::vector<engine::Vec3> dummies;
};
