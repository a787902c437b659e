/*
 * Holds the battle's current TargetManager and runs its targets round by round. The methods work
 * on the lists in roundTargets: showRoundTarget brings a round in, ResetRoundTargets carries
 * survivors forward, and the two check methods tell whether anything still holds the round or wave
 * open. The rest pass a command on to a round's targets or keep the list of dropped items.
 */
#include "gameplay/targets/target_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/shoot_mediator.h"
#include "gameplay/targets/animation_player.h"
#include "gameplay/targets/auto_rotation.h"
#include "gameplay/targets/battle_target_host.h"
#include "gameplay/targets/target_object.h"

using ObstacleType = TargetObject::ObstacleType;

namespace {

/// A timed level's camera goes at least this deep, wherever its targets stand.
constexpr float kTimedLevelDepth = 200;

std::unique_ptr<TargetManager> current;

// A dead target still counts while a successor is to replace it; otherwise the round would close
// in the gap between the two.
bool KeepsRoundOpen(const TargetManager::Target& target) {
    const bool counts = target->Kind() == ObstacleType::None || target->Kind() == ObstacleType::CSMonster;
    const bool returns = target->DiesBy() == DieRule::Replaced && target->hasNextObj();
    return target->isRealTarget && counts && (!target->IsDead || returns);
}

// Bullets count beside the fighters, so a wave stays open while a shot from a dead monster is
// still alive.
bool KeepsWaveOpen(const TargetManager::Target& target) {
    return !target->IsDead && (target->IsFighter() || target->Kind() == ObstacleType::CSMonsterBullet);
}

}  // namespace

TargetManager* TargetManager::Instance(ShootMediator* mediator) {
    return mediator ? Create(std::make_unique<BattleTargetHost>(*mediator), mediator->weak_from_this()) : current.get();
}

TargetManager* TargetManager::Create(std::unique_ptr<TargetHost> host, std::weak_ptr<ShootMediator> battle) {
    // The new manager is fully built before the assignment destroys the old one, so during
    // construction Instance() still gives the old one.
    current = std::make_unique<TargetManager>(std::move(host), std::move(battle));
    return current.get();
}

TargetManager::TargetManager(std::unique_ptr<TargetHost> host, std::weak_ptr<ShootMediator> battle)
    : battle(std::move(battle)), host(std::move(host)) {
    // Reads the member through Host(), as the parameter of the same name has been moved from.
    // Starting at 200 makes Max_Tractor_Z at least 220 as long as the depth is only raised.
    if (Host().IsTimed()) Max_Target_Z = kTimedLevelDepth;
}

TargetManager::~TargetManager() = default;

void TargetManager::showRoundTarget(int round) {
    for (const Target& target : GetRoundTargets(round)) target->Activate();

    // A copy, so a change to the round's list during Wait() does not disturb the loop.
    const Targets candidates = roundRandomTargets[round];
    if (candidates.empty()) return;
    // The index is shared by all rounds and moves on before use: with three candidates, a start at
    // 0 picks 1, then 2, then 0.
    mCurRandomIdx = (mCurRandomIdx + 1) % static_cast<int>(candidates.size());
    for (const Target& target : candidates) {
        if (target != candidates[mCurRandomIdx]) target->Wait();
    }
}

void TargetManager::ResetRoundTargets(int round) {
    if (!roundTargets.contains(round)) {
        engine::Log::Error("ResetRoundTargets round not find:{}", round);
        return;
    }
    // Starts at 0, which leaves the signs filed under kSignRound where they are.
    for (int earlier = 0; earlier < round; ++earlier) {
        // The living are copied before they are erased from their old round; the dead stay behind
        // there. For round 2, waves 0 and 1 are emptied of survivors in turn.
        std::ranges::copy(Living(earlier), std::back_inserter(roundTargets[round]));
        std::erase_if(roundTargets[earlier], [](const Target& target) { return !target->IsDead; });
    }
}

bool TargetManager::checkRoundTarget(int round) const {
    // An empty or unknown round has nothing to hold it open and gives true.
    return std::ranges::none_of(Round(round), KeepsRoundOpen);
}

bool TargetManager::CheckAllMonsterAndBullets(int round) const {
    return std::ranges::none_of(Round(round), KeepsWaveOpen);
}

// Taken by value, because a reference into one of these lists would change during the first erase.
// The target stays in owned, so it is not destroyed here.
void TargetManager::RemoveTree(Target to) {
    std::erase(targets, to);
    for (auto& [round, list] : roundTargets) std::erase(list, to);
    for (auto& [round, list] : roundRandomTargets) std::erase(list, to);
}

void TargetManager::roundCollision(int round, bool enable) {
    if (!enable) return;
    for (const Target& target : Round(round)) target->ActivateCollider(true);
}

void TargetManager::roundInteractiveCollision(int round, bool enable) {
    for (const Target& target : Round(round)) {
        if (!target->IsStopArrowMoving()) target->ActivateCollider(enable);
    }
}

void TargetManager::PauseRoundAnim(int round) {
    for (const Target& target : Living(round)) target->PauseAnimation();
}

void TargetManager::StopRoundAnim(int round) {
    for (const Target& target : Living(round)) target->StopAnimation();
}

void TargetManager::ChangeRoundAnimSpeed(int round, float ratio) {
    for (const Target& target : Living(round)) target->ChangeAnimationSpeed(ratio);
}

void TargetManager::SetDestroyDelay(int round) {
    for (const Target& target : foundRealTarget(round)) target->ChangeDestoryDelay();
}

void TargetManager::OnPauseOrStart(int round, float pauseFactor) {
    for (const Target& target : Living(round)) {
        target->SetAniPauseOrStart(pauseFactor);
        if (!target->isRealTarget) continue;
        // Just an exact 0 holds the countdown; a slow-down such as 0.5 lets it run.
        target->HoldCountdown(pauseFactor == 0);
        if (target->Kind() == ObstacleType::Woman && target->aniPlayer) target->aniPlayer->PauseAnimation(pauseFactor);
    }
}

void TargetManager::AddDropItem(engine::Ref<AutoRotation> ar) {
    dropItems.push_back(ar);
}

void TargetManager::RemoveDropItem(engine::Ref<AutoRotation> item) {
    std::erase(dropItems, item);
}

void TargetManager::PickUpItem() {
    // The list is emptied before the walk, so an item that calls RemoveDropItem while being picked
    // up does not alter the vector being walked.
    for (const engine::Ref<AutoRotation>& item : std::exchange(dropItems, {})) {
        if (item) item->PickUp();
    }
}
