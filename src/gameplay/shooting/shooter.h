#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/surface_kinds.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/shooting/drag_processor.h"
#include "gameplay/shooting/shoot_status.h"
#include "gameplay/shooting/shot_rules.h"

namespace engine {
class Camera;
struct RaycastHit;
}  // namespace engine
namespace kestrix {
class TargetController;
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
class TargetManager;
class TargetObject;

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
    TargetManager& targetMgr() const;
    float PullSpeed() const;
    float t_DrawBow() const;
    /// The weapon in the hand; 0 before a battle is bound.
    int WeaponId() const;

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
    void SetBowSpeeds();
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

    // For a weapon whose scope has a picture of its own. No weapon has one, so there is nothing to do.
    void InitScopeCam(int /*weaponId*/) {}
    void OnSwitchScope(bool /*isOPen*/) {}
    // The draw keeps a sharp picture on every device: the zoom asks for no blur.
    void AddBlurEffect() {}

    /// The bow's clips by state, with their speeds, for the whole run. Arming a bow sets "idle" to half speed and
    /// "pull" to `PullSpeed()`.
    struct BowClip {
        std::string name;
        float speed = 1;
    };
    static std::map<Bow_Anim, BowClip> BOW_ANI;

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
    using Shot = std::shared_ptr<ShootData>;
    using MoveEndStatus = QV::Util::MoveEndStatus;

    /// The answer of an aim test. A ray that meets nothing gives its far end.
    struct ShootResult_Raycast {
        bool hited = false;
        engine::Vec3 result_nowind;
        engine::Vec3 result_wind;
        std::string tag;
        int layer = 0;
    };

    bool IsRifle() const;
    bool IsShotgun() const;
    bool IsMachinegun() const;
    bool IsLive() const;
    int Round() const;
    /// The battle's view shows a fire button: machine guns then fire from it, and the finger only aims. Where the
    /// view has none, as on a shooting ground, every weapon takes the drag scheme whatever the A/B features.
    bool HasFireButton() const;

    // Touches: shooter_touch.cpp.
    void ListenToTouches();
    bool touchOverUI() const;
    void OnInput(engine::Vec3 pos);
    void OnInputIng(engine::Vec3 pos);
    MoveEndStatus OnInputEnd(engine::Vec3 pos);
    void OnInput1(engine::Vec3 pos);
    MoveEndStatus OnInputEnd1(engine::Vec3 pos);
    std::optional<MoveEndStatus> ReleaseOverInterface();
    void TakeUpWaitingFinger();
    void StartButtonScheme();
    void Aiming(engine::Vec3 pos);
    void OnAiming(float distanceRadio, engine::Vec3 touchPoint);

    // Drawing, zooming and letting go: shooter_draw.cpp.
    void BeginAim(engine::Vec3 startPos);
    void EndAim();
    void PlayDrawBowAnim(engine::Vec3 startPos);
    void PlayDrawBowAnim_Machinegun(engine::Vec3 startPos);
    engine::Routine DelaySetAiming(float delay);
    void ZoomInCamera(float durShootPrepare);
    engine::Routine CameraZoomIn(float time);
    void BowPulled();
    void PlayGauge();
    void HoldScopeLevel();
    MoveEndStatus CancelDrawBowAnim();
    MoveEndStatus CancelDrawBowAnim1();

    // The machine gun's trigger: shooter_machinegun.cpp.
    Burst::Pattern BurstPattern() const;
    bool MachinegunMayFire() const;
    void FireWhileDragging();
    void FireByButtonOrCrosshair();
    void WatchCrosshair();
    void CheckCrossHairFire();

    // Where a shot goes: shooter_aim_point.cpp.
    engine::Vec3 FirePoint() const;
    engine::Vec3 LineOfSight() const;
    ShootResult_Raycast roughlyGetTarget() const;
    ShootResult_Raycast CheckHitTarget() const;
    ShootResult_Raycast CheckHitTargetCrossbow() const;

    // Firing: shooter_fire.cpp.
    engine::Routine Fire();
    engine::Routine Fire_Machinegun();
    void Fire_Machinegun(const ShootResult_Raycast& sr);
    Shot OpenRecord(const ShootResult_Raycast& aim);
    void LoadDamage(ShootData& shot, int damage) const;
    engine::Routine TracePath(Shot shot, int segments);

    // What it meets on the way: shooter_hits.cpp. A test gives true when the path ends in that segment.
    bool CheckValidCollision(ShootData& sdata, const PathSegment& segment);
    bool CheckValidCollisionShotGun(ShootData& sdata, const PathSegment& segment);
    engine::Ref<TargetObject> Meet(ShootData& sdata, const engine::RaycastHit& hit);

    // From the muzzle flash to the projectile's flight: shooter_release.cpp.
    void PostFire(Shot data);
    engine::Routine BowShootAnim(Shot data);
    engine::Ref<ArrowObject> WaitingArrow() const;
    engine::Ref<ArrowObject> ClaimArrow();
    void lookAtTarget(const Shot& data, ArrowObject& arrow);
    bool CheckDropTarget(const ShootData& shootData) const;

    // Binding and equipment: shooter_binding.cpp, shooter_equipment.cpp.
    void BeginIntro(GameType gameType);
    void HandLike(Hand hand);
    void SetCrossHairSpread(int paramID);
    void Set_Load_Status(Shoot_Res_Status curStatus);
    void Clear_Load_Status(Shoot_Res_Status curStatus);
    void JumpFieldAttendAnim(Shoot_Res_Status curStatus);
    void SkipIntro();
    bool CheckNewObstacle();
    void OnReady();
    void OnShootReady();
    /// A callback for a load or a delay, which does nothing once the shooter is gone.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (Shooter::*method)(Args...)) {
        return [self = engine::Ref<Shooter>(this), method](Args... args) {
            if (self) (self.Get()->*method)(args...);
        };
    }
    void LoadArm();
    void ArmLoaded(engine::Ref<engine::Object> obj);
    void LoadBow();
    void BowLoaded(engine::Ref<engine::Object> obj);
    void LoadCrosshair();
    void CrosshairLoaded(engine::Ref<engine::Object> crosshair);
    void LoadArrow(int totalArrows);
    void ArrowLoaded(engine::Ref<ArrowObject> arrow);
    void MountBow();
    void MountArrow();

    // shooter_sounds.cpp.
    engine::Routine PlaySoundLater(QV::Sound::SoundEnum se, bool loop, float delaySecs);
    float StartTrackedSound(QV::Sound::SoundEnum se, bool loop);
    void StopAimSounds();

    /// The mount of a rifle's or shotgun's crosshair.
    engine::Ref<engine::Transform> m_transCrosshairPos;
    /// The ranges of `GetPlayerTargetPos`: sideways and downwards.
    engine::Vec2 offsetScopeX{-0.05f, 0.05f};
    engine::Vec2 offsetScopeY{0.5f, 2};

    Shoot_Status _status = Shoot_Status::Disable;
    Aiming_Status _aimStatus = Aiming_Status::None;
    Shoot_Res_Status loadStatus = Shoot_Res_Status::None;

    std::shared_ptr<FieldManager> mFm;
    std::shared_ptr<FingerDetect> fDetector;
    std::function<void()> OnAttendAnimEnd;
    /// The first obstacle of a kind that the player has not met before.
    std::string obstacleName;
    engine::Ref<kestrix::TargetController> promptTarget;
    bool isExistNewObstacle = false;

    engine::Ref<engine::Object> Go_Crosshair;
    engine::Ref<ArrowObject> loadedArrow;
    engine::Ref<engine::Transform> m_transBowPos;
    engine::Ref<engine::Transform> m_transArrowPos;
    engine::Ref<engine::Transform> m_transScopePos;
    engine::Ref<engine::Transform> m_transRayPoint;

    float original_Fov = 60;
    engine::Vec3 original_Pos;
    engine::RoutineHandle zoomInCameraCor, delaySetAimingCor, cameraZoomInCor;
    bool CanRotation = false;

    engine::Vec3 LastDragging;
    bool touchOnButton = false;
    /// The finger that is down came while the gate was closed, or on the loading screen.
    bool fingerWaits = true;
    bool btnScreenInit = true;
    /// Which handlers the input has: those of the button scheme or of the drag scheme.
    bool listening = false, buttonScheme = false;

    /// It carries on from one touch to the next.
    Burst burst;
    float checkCrossHairDeltaTime = 0;
    bool canFire = false;
    bool btnCanFire = false;
    /// The last hit test met a target.
    bool mHitMonster = true;

    /// The channel of each tracked effect.
    std::map<QV::Sound::SoundEnum, int> trackDic;
    engine::RoutineHandle corSoundFx;
    bool shouldPlayBreathSound = true;
};
