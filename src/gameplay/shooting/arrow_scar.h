#pragma once

#include "engine/scene/component.h"

class ArrowObject;

/// The hole that a projectile leaves in a target. It travels, hidden, under the projectile's head.
class ArrowScar : public engine::Component {
public:
    static void Describe(engine::Schema<ArrowScar>& schema);

    void addParent(engine::Ref<ArrowObject> arrow);
    void showScar(engine::Vec3 position, engine::Vec3 normal, int weaponId);

private:
    engine::Ref<engine::Object> arrowScar;
    engine::Ref<engine::Object> bulletDecal;
};

/// Whether that weapon shoots arrows rather than bullets.
constexpr bool ShootsArrows(int weaponId) {
    return weaponId == 30 || weaponId == 39;
}

/// Faces along `normal`, rolled about it by a random whole number of degrees below 180.
engine::Quat FacingWithRandomRoll(engine::Vec3 normal);
