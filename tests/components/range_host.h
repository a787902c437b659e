/*
 * Lets targets run without a real battle behind them. The answers come from fields that a test may
 * change at any time, while departures and dropped keys are recorded for it to check.
 */
#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "gameplay/targets/target_host.h"

/// A battle that does what the test sets, and notes what it is told.
struct RangeHost : TargetHost {
    engine::Ref<engine::Transform> Root() const override { return root; }
    int CurrentRound() const override { return round; }
    bool IsTimed() const override { return false; }
    void OnTargetLeft() override { ++targetsLeft; }
    RoomPlan PlanRoom() override { return room; }
    void OnFirstRoomBuilt() override {}
    // The same life for each type of monster, whatever the second argument.
    int MonsterHp(kestrix::data::MonsterType, int) const override { return monsterHp; }
    // No lifebar, and below no blast tip: the targets have to do without both.
    engine::Ref<HpManager> CreateLifebar(TargetObject&) override { return nullptr; }
    engine::Ref<BlastingPromptCtrl> CreateBlastTip(TargetObject&) override { return nullptr; }
    void OnLevelBuilt(float) override {}
    const QV::Data::TargetScoreProxy* RingScores() const override { return ringScores; }
    // At the default of 0, only a target with id 0 is left out.
    bool LeavesOut(int targetId) const override { return targetId == leftOut; }
    void OnKeyDropped(int targetId, engine::Vec3) override { keys.push_back(targetId); }

    // Made along with the host, so that targets have a parent from the start.
    engine::Ref<engine::Transform> root = engine::Object::Create("TargetGroup")->GetTransform();
    RoomPlan room;
    const QV::Data::TargetScoreProxy* ringScores = nullptr;
    int round = 0;
    int monsterHp = 100;
    int leftOut = 0;

    int targetsLeft = 0;
    std::vector<int> keys;
};
