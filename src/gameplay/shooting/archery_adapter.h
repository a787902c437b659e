#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace kestrix {
class BulletController;
}

/// Passes the shot events of the whole run on to one bullet's effects; without a bullet it ignores them.
class ArcheryAdapter : public engine::Component {
public:
    static constexpr std::string_view BULLET_NAME = "Bullet1_3";

    static void Describe(engine::Schema<ArcheryAdapter>& schema);

    void Start() override;

    /// Waits for a projectile on the bow of the arm under `humanTf`, and gives it a bullet unless it has one.
    engine::Routine LoadBullet(engine::Ref<engine::Transform> humanTf);

private:
    engine::Ref<kestrix::BulletController> currBullet;
};
