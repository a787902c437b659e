#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ShootingRange;
class TargetObject;

/// Monsters that no stage fields, stood up in the range's battle for a developer to try: the soldier on its state
/// machine, and the zombie that walks one of the field's routes. Its buttons strike them, fell them and send the
/// soldier on its way.
class MonsterPen : public engine::Component {
public:
    static void Describe(engine::Schema<MonsterPen>& schema);

    /// A point of damage on the body of each.
    void Strike();
    /// All the lives of each, at the head.
    void Fell();
    /// Sends each soldier on along its way.
    void WalkOn();

    void Update() override;

private:
    void Hit(TargetObject& target, int damage, int score) const;

    /// The range whose battle they stand in.
    engine::Ref<ShootingRange> range;
    /// The template below "Prefabs/Targets/", stood at each position.
    std::string monster;
    std::vector<engine::Vec3> positions;
    int life = 3;
    /// The field that the battle plays on, when its plug-in holds routes.
    engine::Ref<engine::Object> field;

    std::vector<engine::Ref<TargetObject>> stood;
    bool standing = false;
};
