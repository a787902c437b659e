#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "gameplay/shooting/arm_view.h"

class AimController;
class PlayerInfo;
struct ShootData;
class Shooter;
enum class Shoot_Status;

namespace engine {
class AudioSource;
class ClipPlayer;
class Renderer;
}  // namespace engine

/// The gun and the hands that hold it: the weapon's tuning, its present combat values, and all that is seen and heard
/// of it. One serves one battle.
///
/// It animates in one of two forms. With `ArmView::testNewModel` the view's animator does the work; without it, named
/// clips on `_anim` do. In that form the requests marked "animator form" have no state to wait for: each calls back
/// in the next step, a fill plays its sounds, and a reload its sound.
class ArmController : public engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<ArmController>& schema);

    /// The resource path of a weapon's template; "Prefabs/" alone for an unknown id.
    static std::string GetWeaponSrc(int weaponId);
    static std::string SHOOTING_PREPARATION_ANIM_NAME();

    /// Publishes the weapon's camera and aim tuning in the game data.
    void OnCreate() override;
    void Update() override;
    void Validate() const override;

    // Combat values (arm_controller_stats.cpp).

    /// Takes damage, fire rate, clip size and reload speed from the tables, at the player's upgrade levels.
    void InitWeaponInfo(int weaponID, PlayerInfo& player);
    void AddAttackVal(int value);
    void ReplaceAttackVal(int value);
    void AddAttackPercent(float percent);
    void ReplaceAttackPercent(float percent);
    /// A change of magazine shortens in step with `changeMagazineSpeed`.
    void AddReloadSpeed(float percent);
    void ReplaceReloadSpeed(float value);
    // These four ignore a value that is not positive.
    void AddCurrentCrit(float percent);
    void ReplaceCurrentCrit(float percent);
    void AddCurrentAccuracy(float percent);
    void ReplaceCurrentAccuracy(float percent);

    // Drawing, firing and reloading.

    /// A weapon's muzzle effects are made once a battle.
    void LoadMuzzleEffect(int weaponId);
    void OnShootingPrepared(engine::Vec3 startPos, bool playReloadAnim);
    void OnShootGo(const std::shared_ptr<ShootData>& data, engine::Ref<AimController> aimCtrl);
    void OnBattleReset(engine::Ref<AimController> ctrl, Shoot_Status prevStatus, bool isCancelShoot);
    void PlayEffect();
    void PlayReloadAnim();
    void OnPlayerMove(float ratio);
    void OnMoveOver();
    void SwapFocusPrepareGiveupAnim();
    void SetHumanWithGun(engine::Ref<kestrix::ArmView> view);

    // Animator form; the other answers at once.
    void OnWeaponFill(int costBullets, std::function<void(int)> onFillEnterOnce, Callback onFillExitOnce);
    void OnReload();
    void OnIdle(Callback onIdleOnce = nullptr);
    void OnAim();
    void OnRelax();
    void OnReday(Callback onReadyOnce);

    // No weapon has anything to put away, or a scope that can be hidden.
    void OnExit() {}
    void SetScopeVisible(bool /*visible*/) {}

    bool isAiming() const;
    bool isFiring() const;
    float prepareAnimDuration() const;
    float GetAnimReadyLen() const;

    // Sounds (arm_controller_sounds.cpp).

    void PlayReloadSound(float reloadDelay, float bulletDelay);
    void PlayBattleResetSound();
    void PlayFillBulletsSound(int loopCount, float delay, float interval);

    // What items add (arm_controller_parts.cpp). A gun without the attach node is left as it is.

    /// Mounts "Prefabs/PartsOfGun/" + `prefabName` in place of the part that the node holds.
    void AttachToGun(const std::string& prefabName, const std::string& prefabAttach);
    /// Shows the node's child of that name and hides its others.
    void DisplayGunMagzine(const std::string& prefabName, const std::string& prefabAttach);

    /// Whether the weapon created last has a scope.
    static inline bool hasScope = true;

    engine::Ref<kestrix::ArmView> armView;
    engine::Ref<Shooter> mShooter;
    engine::Ref<engine::Transform> partsOfGunAttach;
    engine::Ref<engine::Renderer> glove;
    engine::Ref<engine::Object> muzzleEffectPrefab;
    engine::Ref<engine::Object> muzzleBulletEffectPrefab;

    engine::Vec3 crosshairPosition{0, -0.1f, 0};
    engine::Vec3 crosshairRotation{0, 180, 0};
    engine::Vec3 crosshairScale{0.5f, 0.5f, 0.5f};

    float shootIncreaseRate = 1;
    float bulletSpeed = 1000;
    /// Seconds between bursts, not counting the time for which the fire animation holds the shooter.
    float shootingDelay = 0.5f;
    int bulletsInOneShoot = 3;
    float oneBulletShootDelay = 0.15f;
    float changeMagazineSpeed = 1.5f;
    /// A shot holds the shooter for the length of the clip "Fire" divided by this.
    float fireSpeed = 0.7f;
    engine::Vec2 recoilOffset{0.2f, 1};
    /// Keep it longer than `shootingDelay`, or the aim comes to rest after every round.
    float recoilOffsetTime = 0.5f;
    float shootingPreparationSpeed = 1.5f;
    float ZoomInCallDelay = 0.75f;

    int currHitDamage = 0;
    /// Percent, from 0 to 60.
    float currCritRate = 0;
    /// Percent.
    float accuracyRate = 0;

private:
    bool HasAnimatorForm() const { return armView && armView->testNewModel; }
    /// The clip form's answer to a request that the animator form would make wait for a state.
    void AnswerNextStep(Callback answer);
    bool IsMachinegun() const;
    void PublishTuning() const;
    void ShowMuzzleEffects(const ShootData& data);
    void PlayFireClip(const ShootData& data);
    void PlayPumpReload();
    void SetReloading(bool reloading);
    void SetFillSpeed(float speed);
    void SwapClips(const std::string& first, const std::string& second);
    engine::Routine PlayInsertSound(float delay);

    engine::Ref<engine::ClipPlayer> _anim;
    bool _hasScope = false;
    float eyeCamFOV = 34;
    float eyeCamPosZ = 0.85f;
    float scopeFOV = 15;
    engine::Vec2 rotateSpeedRatio{0.004f, 0.004f};
    float shootingFocusDelay = 0.1f;
    float shootingFocusDuration = 0.4f;

    bool needReload = true;
    float reloadSoundDelay = 0.4f;
    /// Without one, the shared reload sounds play.
    engine::Ref<engine::AudioSource> reloadSound;
    float fillDelay = 1.2f;
    float fillInterval = 0.8f;
    bool hasFillOpenSound = false;
    /// A fill sounds as one insertion, however many rounds it brings.
    bool fillByClip = false;

    engine::Ref<engine::Transform> gunShellOuter;
    engine::Ref<engine::Object> gunShellObj;
    bool gunShellOutDisorderly = false;
    engine::Ref<engine::AudioSource> emissionSound;
    engine::Ref<engine::Transform> muzzleEffectPos;

    engine::Ref<engine::Object> muzzleEffect;
    engine::Ref<engine::Object> muzzleBulletEffect;
    /// By the name of the attach node.
    std::map<std::string, engine::Ref<engine::Object>> mPartsOfGunDict;
    float fillSpeed = 1;
    bool isShotgunFocus = false;
    engine::RoutineHandle playReloadCor;
    bool _isIdle = true;
};
