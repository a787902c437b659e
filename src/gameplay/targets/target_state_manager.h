#pragma once

#include "gameplay/targets/animation_player.h"

namespace engine {
class NavAgent;
}

/// Sends a target walking to where `targetTrans` stands at its start.
class TargetStateManager : public AnimationPlayer {
public:
    static void Describe(engine::Schema<TargetStateManager>& schema);

    void UpdateTargets();

    void Start() override { UpdateTargets(); }

private:
    engine::Ref<engine::NavAgent> navAgents;
    engine::Ref<engine::Transform> targetTrans;
};
