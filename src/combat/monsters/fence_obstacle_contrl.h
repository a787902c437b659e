#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// The fence that the player defends. It shakes when he is hit, and falls when he does.
class FenceObstacleContrl : public engine::Component {
public:
    static void Describe(engine::Schema<FenceObstacleContrl>& schema);

    /// Not while it shakes or falls.
    void OnAttacked();
    void OnDie();

private:
    /// With the clips "Door_Hit" and "Door_Die".
    engine::Ref<engine::ClipPlayer> mAnimation;
};
