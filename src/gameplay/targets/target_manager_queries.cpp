/*
 * Answers questions about the loaded targets from the per-round lists that loading fills. Most
 * queries pass a test to Select, which walks a span of rounds through Round and returns a new
 * list. The queries change nothing, and a round without targets counts as empty. Those that span
 * several rounds start at 0, so that monsters standing in the room from the outset are included.
 */
#include <algorithm>

#include "gameplay/targets/target_manager.h"
#include "gameplay/targets/target_object.h"

using kestrix::TargetController;
using Target = TargetManager::Target;
using Targets = TargetManager::Targets;

// Looks up without inserting, so asking for an unknown round leaves the map as it was. The result
// refers to the live list, and a caller must not keep it across ClearAll.
const Targets& TargetManager::Round(int round) const {
    static const Targets kNone;
    const auto found = roundTargets.find(round);
    return found == roundTargets.end() ? kNone : found->second;
}

Targets TargetManager::Select(int firstRound, int lastRound, Test test) const {
    Targets selected;
    // Both ends are included, and a first round above the last gives an empty list. Results follow
    // round order, then the order of building.
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const Target& target : Round(round)) {
            if (test(*target)) selected.push_back(target);
        }
    }
    return selected;
}

Targets TargetManager::Living(int round) const {
    return Select(round, round, [](const TargetObject& target) { return !target.IsDead; });
}

Target TargetManager::FindObject(int round, int id) const {
    for (const Target& target : Round(round)) {
        // ID() is 0 once the object has gone, so without the first test an id of 0 would match
        // such a target.
        if (target->m_objShape && target->ID() == id) return target;
    }
    return nullptr;
}

Target TargetManager::foundTarget(int round, engine::Ref<engine::Collider> collider) const {
    for (const Target& target : Round(round)) {
        if (target->FindCollider(collider)) return target;
    }
    return nullptr;
}

Targets TargetManager::foundRealTarget(int round) const {
    return Select(round, round, [](const TargetObject& target) { return target.isRealTarget && !target.IsDead; });
}

Targets TargetManager::FoundObstacleTarget(int round) const {
    return Select(round, round, [](const TargetObject& target) {
        // Kind() is None for a target without a controller, so plain targets drop out here along
        // with monsters. The dead are not filtered out.
        return target.Kind() != TargetController::ObstacleType::None &&
               target.Kind() != TargetController::ObstacleType::CSMonster;
    });
}

Targets TargetManager::FoundPromptTarget(int round) const {
    return Select(round, round, [](const TargetObject& target) {
        return target.targetCtrl && target.targetCtrl->promptType != TargetController::TargetPromptType::None;
    });
}

Targets TargetManager::FoundCurRoomEnemys(int maxRound) const {
    // Includes the dead; GetRemainEnemyList is the variant that leaves them out.
    return Select(0, maxRound, [](const TargetObject& target) { return target.IsFighter(); });
}

Targets TargetManager::FoundCurRoomBoss(int maxRound) const {
    return Select(0, maxRound, [](const TargetObject& target) { return target.IsBoss(); });
}

Targets TargetManager::GetRemainEnemyList(int round) const {
    return Select(0, round, [](const TargetObject& target) { return target.IsFighter() && !target.IsDead; });
}

int TargetManager::GetRemainEnemys(int round) const {
    return static_cast<int>(GetRemainEnemyList(round).size());
}

int TargetManager::GetRemainBoss(int round) const {
    return static_cast<int>(std::ranges::count_if(GetRemainEnemyList(round), &TargetObject::IsBoss));
}

bool TargetManager::isInteractive(int round) const {
    // True as soon as one target of the round does not stop projectiles. An empty round gives
    // false, because all_of holds for an empty list.
    return !std::ranges::all_of(Round(round), &TargetObject::IsStopArrowMoving);
}
