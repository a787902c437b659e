#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

class FieldManager;
class LifebarManager;
class Shoot;
class ShootMediator;
class Shooter;
class TargetManager;
class UIRoomManager;
enum class Aiming_Status;
struct PlayerShootParam;
struct ProChallengeData;
struct ProFieldDataCfg;
struct ProFieldShapeDataCfg;

namespace kestrix {
class TargetController;
}
namespace kestrix::data {
enum WeaponType : int;
}

/// What a battle's root panel carries in either mode: the way from the mediator to the shooter, the targets and the
/// field. The base does nothing by itself.
class BaseShootView : public engine::Component {
public:
    using Job = std::function<void()>;

    void RegPlugin(ShootMediator* mediator, Job camTrackDone);

    virtual void StartLoad(Job /*finished*/, const ProChallengeData&, const ProFieldDataCfg&,
                           const ProFieldShapeDataCfg&) {}
    virtual void loadUI(const ProChallengeData&) {}
    virtual void LoadScene(const std::string& /*ab_SceneFileName*/, const ProFieldDataCfg&,
                           const ProFieldShapeDataCfg&) {}
    virtual void RegisterUI() {}
    virtual void RoundStart() {}
    virtual void NewRoundStart() {}
    virtual void OnFillBulletsEnd() {}
    virtual void OnShooterAimStatusChanged(Aiming_Status) {}
    virtual int GetMaxRound(int /*challengeID*/) { return 0; }
    virtual void OnPause(bool /*isPause*/) {}
    virtual void ShowObstacleCue(const std::string& /*name*/, engine::Ref<kestrix::TargetController>, Job /*doJob*/) {}

    /// Called as the battle's mediator is made: the mode's view tells it what it keeps of the view.
    virtual void JoinBattle(ShootMediator& /*battle*/) {}

    // What the shooter and the shoot scene ask of the combat view; any other view does nothing.
    /// The view walks the player from room to room, and is the one that `Shoot` keeps.
    virtual bool IsCombat() const { return false; }
    /// The view shows a fire button, from which machine guns fire while the finger only aims.
    virtual bool HasFireButton() const { return false; }
    virtual void InitFireAnimLength() {}
    virtual void OnModifyShootSpeed(float /*rate*/) {}
    virtual void ShowCurBullets() {}
    /// Fades to black or back, and then calls `doJob`.
    virtual void TransitionFx(bool /*isBlack*/, Job /*doJob*/) {}

    /// The level begins by showing the weapon that its entry's lottery won, which the shooter waits for.
    virtual bool StartsWithAWonWeapon(int /*level*/) const { return false; }

    // What the mediator asks of the target-practice view as a level ends; any other view has neither.
    virtual bool HasTimeLimit() const { return false; }
    /// Plays the level's settlement, and then calls `callback`.
    virtual void QuitBattleAni(const PlayerShootParam& /*result*/, bool /*isVessaDie*/, Job /*callback*/) {}

    /// The combat view's, which describes them.
    engine::Ref<LifebarManager> lifeBarManager;
    engine::Ref<UIRoomManager> uiRoomMgr;

    /// Set by `Shoot` before the loading starts; `mShoot` in combat only.
    engine::Ref<engine::Transform> mTransShooter;
    engine::Ref<Shoot> mShoot;
    /// It lives as long as this view.
    ShootMediator* mMediator = nullptr;

    // Set while the view loads.
    const ProChallengeData* proChallengData = nullptr;
    std::shared_ptr<FieldManager> fieldMgr;
    engine::Ref<TargetManager> targetMgr;
    engine::Ref<Shooter> shooter;
    /// The parent of the targets.
    engine::Ref<engine::Transform> transTarget;
    kestrix::data::WeaponType weaponType{};
    /// A new round is prepared, and waits for the player's next aim.
    bool readyForRoundStart = false;

protected:
    Job sceneDone;
    Job trackCameraEvent;
};
