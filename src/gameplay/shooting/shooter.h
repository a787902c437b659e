#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/surface_kinds.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shoot_status.h"

namespace engine {
class Camera;
}
namespace kestrix::data {
enum WeaponType : int;
}
namespace QV::Sound {
enum class SoundEnum;
}
namespace QV::Util {
class InputManager;
}

enum class GameType;
enum class Hand;
struct ProFieldDataCfg;
struct ShootData;
class AimController;
class ArmController;
class ArrowEffectManager;
class ArrowManager;
class ArrowObject;
class BaseShootView;
class Bow;
class CameraShakeEffect;
class CrosshairObject;
class CrosshairsMonitor;
class FieldManager;
class FingerDetect;
class LocalMoveCamera;
class PlayerInfo;
class TargetController;
class TargetManager;

/// Turns the finger into shots. A rifle or shotgun is drawn on touch-down, zooms, and fires on release; a machine gun
/// fires while the finger is down. Each shot's path is tested and recorded first, and then flown by a projectile.
class Shooter : public engine::Component {
public:
    static void Describe(engine::Schema<Shooter>& schema);

    Shoot_Status Status() const { return _status; }
    /// Raises both status events, also when nothing changes.
    void SetStatus(Shoot_Status status);
    Aiming_Status aimStatus() const { return _aimStatus; }
    void SetAimStatus(Aiming_Status status);
    /// The weapon is the one that needs no target to fire.
    bool IsTouchScreenShoot() const;
    /// Everything has loaded and the intro is over.
    bool VisionOk() const;

    /// Binds a battle and mounts the equipment. `done` runs when the field's intro is over.
    void SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, std::shared_ptr<FieldManager> fm,
                   engine::Ref<BaseShootView> view, std::function<void()> done);
    /// Sets the far planes, and raises the cameras to eye height over the field's player position.
    void adjustCamera(const std::string& field_name, const ProFieldDataCfg& field_cfg);
    void SetPos(const std::string& field_name, const ProFieldDataCfg& field_cfg);
    /// Shots start at `scope`, on the line from the eye; pellets scatter round `rayPoint`.
    void SetTransScope(engine::Ref<engine::Transform> scope, engine::Ref<engine::Transform> rayPoint);
    void InitCrosshairState();
    /// Only while idle.
    void switchHand(Hand curHand);
    /// Removes the touch handlers; false, and nothing done, while anything is still loading.
    bool ClearAll();

    /// Readies the next shot. The gate stays closed for a new round and for a refill.
    void PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets);
    void SetStatusAim();
    void SetStatusAimMachinegun();
    void UICancelAiming();
    void PressFireBtn(bool press);
    void PlayBowAnimation(Bow_Anim ani_name);
    void AutoAim();
    void SetRedayState();

    /// Whether the projectile just shot can be shot again: then call `resetPreArrow`, else `getNewArrow`.
    bool getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const;
    void resetPreArrow();
    void getNewArrow();

    /// Puts the eye camera and the waiting projectile back.
    void OnReset();
    /// The same, and the projectile camera and the aim too.
    void ResetAvatarPose();
    void UpdateScopeCam();
    engine::Vec3 GetPlayerCenter() const;
    /// Where monsters aim and pickups fly: a little below the eye, drawn anew with each call.
    engine::Vec3 GetPlayerTargetPos() const;
    void MoveToNextPos(const std::function<void()>& OnComplete);

    // A tracked effect is not started again while it plays.
    void playSoundFx(QV::Sound::SoundEnum se, bool loop);
    void stopSoundFx(QV::Sound::SoundEnum se);
    void PlaySoundFx(QV::Sound::SoundEnum se, bool loop, float delaySecs);
    void playSoundRandom(QV::Sound::SoundEnum se, bool loop);
    void stopSoundRandom();
    void playShootSound();

    void OnCreate() override;
    void Update() override;

    engine::Event<Shoot_Status> OnStatusChanged;
    engine::Event<Aiming_Status> OnAimStatusChanged;
    /// A draw began at this screen position.
    engine::Event<engine::Vec3> OnTouchStart;
    /// From 0.5 to 1 while the finger hides the crosshair near a target, else -1.
    engine::Event<float> OnAssistant;
    engine::Event<engine::Ref<engine::Transform>> OnAssistantPos;
    /// The views raise these two themselves.
    engine::Event<> OnShotgunIdle;
    engine::Event<> OnShotgunAim;

    // Set in the rig.
    engine::Ref<engine::Camera> eyeCamera;
    engine::Ref<engine::Camera> scopeCam;
    engine::Ref<CameraShakeEffect> cameraShakeEffect;
    engine::Ref<QV::Util::InputManager> input;
    engine::Ref<AimController> aimCtrl;
    engine::Ref<LocalMoveCamera> camTrack;

    // Set by the battle.
    engine::Ref<ArmController> armCtrl;
    engine::Ref<CrosshairsMonitor> crossHairMonitor;
    bool isStopShoot = false;
    bool isPlayerDead = false;
    bool isFillingBullet = false;
    bool isFillComplete = false;
    /// Set by each shot, cleared by the battle when the shot has closed.
    bool bulletFlying = false;
    /// Whether to look out for a target under the crosshair, where that alone pulls the trigger.
    bool checkCrossHair = false;

    std::shared_ptr<PlayerInfo> mCurPlayer;
    engine::Ref<BaseShootView> baseView;
    engine::Ref<Bow> bowCtrl;
    engine::Ref<CrosshairObject> crosshairCtrl;
    std::shared_ptr<ArrowManager> arrowManager;
    std::shared_ptr<ArrowEffectManager> arrowFxMgr;

private:
    Shoot_Status _status = Shoot_Status::Disable;
    Aiming_Status _aimStatus = Aiming_Status::None;
};
