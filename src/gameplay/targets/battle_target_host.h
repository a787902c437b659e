#pragma once

#include "gameplay/targets/target_host.h"

class ShootMediator;

/// Answers the targets from a running battle: its mediator, its view and the stage's rooms.
class BattleTargetHost final : public TargetHost {
public:
    explicit BattleTargetHost(ShootMediator& mediator) : mediator(mediator) {}

    engine::Ref<engine::Transform> Root() const override;
    int CurrentRound() const override;
    bool IsTimed() const override;
    void OnTargetLeft() override;

    RoomPlan PlanRoom() override;
    void OnFirstRoomBuilt() override;
    int MonsterHp(kestrix::data::MonsterType type, int id) const override;
    engine::Ref<HpManager> CreateLifebar(TargetObject& monster) override;
    engine::Ref<BlastingPromptCtrl> CreateBlastTip(TargetObject& lock) override;

    void OnLevelBuilt(float farthestZ) override;
    const QV::Data::TargetScoreProxy* RingScores() const override;
    bool LeavesOut(int targetId) const override;
    void OnKeyDropped(int targetId, engine::Vec3 point) override;

private:
    ShootMediator& mediator;
};
