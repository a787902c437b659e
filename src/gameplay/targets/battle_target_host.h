#pragma once

#include <memory>

#include "gameplay/targets/target_host.h"

class BaseShootView;
class PlayerInfo;
class ShootMediator;

/// Answers the targets from a running battle: its mediator, its view and the stage's rooms. It stays safe to ask
/// after the battle has been left.
class BattleTargetHost final : public TargetHost {
public:
    explicit BattleTargetHost(ShootMediator& mediator);

    engine::Ref<engine::Transform> Root() const override;
    int CurrentRound() const override;
    bool IsTimed() const override { return timed; }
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
    bool CheckLevelKey() const;

    std::weak_ptr<ShootMediator> battle;
    engine::Ref<BaseShootView> view;
    std::shared_ptr<const PlayerInfo> player;
    bool timed;
};
