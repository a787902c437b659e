/*
 * Hands the agent the position that `targetTrans` has at the moment of the call, so later movement
 * is followed only if `UpdateTargets` runs again; with either link empty nothing happens.
 */
#include "gameplay/targets/target_state_manager.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"

void TargetStateManager::Describe(engine::Schema<TargetStateManager>& schema) {
    schema.Field("navAgents", &TargetStateManager::navAgents).Field("targetTrans", &TargetStateManager::targetTrans);
}

void TargetStateManager::UpdateTargets() {
    if (navAgents && targetTrans) navAgents->SetDestination(targetTrans->Position());
}
