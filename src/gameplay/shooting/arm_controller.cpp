/*
 * Plays a weapon through its cycle of drawing, firing, filling and resting, and tells the rest of
 * the battle about it by broadcasts. Most requests first ask HasAnimatorForm and then go either to
 * the view or to named clips on _anim. _isIdle links the cycle to Update: drawing clears it, a
 * battle reset sets it, and while it is set the rest clip is kept running. Callbacks handed to the
 * view hold a Ref to the weapon and test it, since the weapon may be gone when they run.
 */
#include "gameplay/shooting/arm_controller.h"

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/facade/events.h"
#include "framework/scene_tools/anim_utility.h"
#include "framework/sound/sound_controller.h"
#include "framework/timers.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/battle/static_object_manager.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/gun_shell_controller.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/shot_events.h"
#include "services/contrast_test.h"

using engine::Object;
using engine::Ref;
using kestrix::ContrastTest;
using kestrix::DataService;
using kestrix::data::WeaponType;

namespace {

constexpr char kFireClip[] = "ShootingFire";
constexpr char kReleaseClip[] = "ShootingRelease";
constexpr char kRestClip[] = "ShootingGiveup";
constexpr char kFocusClip[] = "ShootingFocus";
constexpr char kRunClip[] = "Run";
constexpr char kSpareSuffix[] = "_backup";
constexpr float kBriskSpeed = 1.5f;
constexpr float kFastShootingBulletSpeed = 1000;

void PlayAtSpeed(Ref<engine::ClipPlayer> player, std::string_view clip, float speed) {
    if (!player) return;
    AnimUtility::SetSpeed(player, clip, speed);
    player->Play(clip);
}

// The effect is held by reference into the map, so assigning it also stores it for the next weapon
// with the same id. It starts hidden, until a shot shows it. Without a prefab the map gets no
// entry.
Ref<Object> SharedEffect(std::map<int, Ref<Object>>& effects, int weaponId, Ref<Object> prefab) {
    if (!prefab) return nullptr;
    Ref<Object>& effect = effects[weaponId];
    if (!effect) {
        effect = engine::Instantiate(prefab);
        effect->SetActive(false);
    }
    return effect;
}

bool HoldsMachinegun(const std::shared_ptr<PlayerInfo>& player) {
    return player && player->weaponType() == WeaponType::Machinegun;
}

}  // namespace

void ArmController::Describe(engine::Schema<ArmController>& schema) {
    schema.Field("_anim", &ArmController::_anim)
        .Field("armView", &ArmController::armView)
        .Field("_hasScope", &ArmController::_hasScope)
        .Field("crosshairPosition", &ArmController::crosshairPosition)
        .Field("crosshairRotation", &ArmController::crosshairRotation)
        .Field("crosshairScale", &ArmController::crosshairScale)
        .Field("eyeCamFOV", &ArmController::eyeCamFOV)
        .Field("eyeCamPosZ", &ArmController::eyeCamPosZ)
        .Field("scopeFOV", &ArmController::scopeFOV)
        .Field("rotateSpeedRatio", &ArmController::rotateSpeedRatio)
        .Field("shootIncreaseRate", &ArmController::shootIncreaseRate)
        .Field("bulletSpeed", &ArmController::bulletSpeed)
        .Field("shootingDelay", &ArmController::shootingDelay)
        .Field("bulletsInOneShoot", &ArmController::bulletsInOneShoot)
        .Field("oneBulletShootDelay", &ArmController::oneBulletShootDelay)
        .Field("changeMagazineSpeed", &ArmController::changeMagazineSpeed)
        .Field("fireSpeed", &ArmController::fireSpeed)
        .Field("recoilOffset", &ArmController::recoilOffset)
        .Field("recoilOffsetTime", &ArmController::recoilOffsetTime)
        .Field("shootingPreparationSpeed", &ArmController::shootingPreparationSpeed)
        .Field("ZoomInCallDelay", &ArmController::ZoomInCallDelay)
        .Field("shootingFocusDelay", &ArmController::shootingFocusDelay)
        .Field("shootingFocusDuration", &ArmController::shootingFocusDuration)
        .Field("partsOfGunAttach", &ArmController::partsOfGunAttach)
        .Field("glove", &ArmController::glove)
        .Field("needReload", &ArmController::needReload)
        .Field("reloadSoundDelay", &ArmController::reloadSoundDelay)
        .Field("reloadSound", &ArmController::reloadSound)
        .Field("fillDelay", &ArmController::fillDelay)
        .Field("fillInterval", &ArmController::fillInterval)
        .Field("hasFillOpenSound", &ArmController::hasFillOpenSound)
        .Field("fillByClip", &ArmController::fillByClip)
        .Field("gunShellOuter", &ArmController::gunShellOuter)
        .Field("gunShellObj", &ArmController::gunShellObj)
        .Field("gunShellOutDisorderly", &ArmController::gunShellOutDisorderly)
        .Field("emissionSound", &ArmController::emissionSound)
        .Field("muzzleEffectPos", &ArmController::muzzleEffectPos)
        .Field("muzzleEffectPrefab", &ArmController::muzzleEffectPrefab)
        .Field("muzzleBulletEffectPrefab", &ArmController::muzzleBulletEffectPrefab);
}

void ArmController::Validate() const {
    if (!armView) throw engine::ContentError("a weapon needs an armView");
    if (!muzzleEffectPos) throw engine::ContentError("a weapon needs a muzzleEffectPos");
    if (fireSpeed <= 0 || bulletSpeed <= 0) throw engine::ContentError("fireSpeed and bulletSpeed must be above 0");
    if (HasAnimatorForm()) return;
    // Reads the weapon's own _hasScope. The static hasScope, which SHOOTING_PREPARATION_ANIM_NAME
    // goes by, belongs to the weapon created last and may not describe this one.
    const std::string draw = _hasScope ? "ShootingPreparation" : "ShootingPreparationNoScope";
    for (const std::string clip : {draw.c_str(), kFireClip, kReleaseClip, kRestClip}) {
        if (!_anim || !_anim->GetClip(clip))
            throw engine::ContentError("a weapon of named clips lacks the clip " + clip);
    }
}

std::string ArmController::GetWeaponSrc(int weaponId) {
    const kestrix::data::Weapon* weapon = DataService::Instance().weapons().Find(weaponId);
    return "Prefabs/" + (weapon ? weapon->srcname() : "");
}

std::string ArmController::SHOOTING_PREPARATION_ANIM_NAME() {
    return hasScope ? "ShootingPreparation" : "ShootingPreparationNoScope";
}

void ArmController::OnCreate() {
    hasScope = _hasScope;
    PublishTuning();
    // In the animator form the clip player stays off, which also keeps Update from starting the
    // rest clip. OnPlayerMove switches it on for the run, and OnMoveOver switches it off again.
    if (_anim && HasAnimatorForm()) _anim->SetEnabled(false);
}

void ArmController::PublishTuning() const {
    const auto tuning = DataService::Instance().gamePredata();
    tuning->set_eyecamreadyfov(eyeCamFOV);
    tuning->set_eyecamreadyposz(eyeCamPosZ);
    tuning->set_scopefov(scopeFOV);
    tuning->mutable_humanrotratio()->set_x(rotateSpeedRatio.x);
    tuning->mutable_humanrotratio()->set_y(rotateSpeedRatio.y);
    // During the fast shooting test the fixed speed replaces the weapon's own, whatever
    // bulletSpeed says.
    tuning->set_bulletflyratio(ContrastTest::fastShooting() ? kFastShootingBulletSpeed : bulletSpeed);
    tuning->set_shootingpreparationspeed(shootingPreparationSpeed);
    tuning->set_shootingfocusdelay(shootingFocusDelay);
    tuning->set_shootingfocusduration(shootingFocusDuration);
}

void ArmController::Update() {
    // Restarts the rest clip whenever nothing is playing, so it also follows by itself once a
    // release clip has run out. The test of _isIdle keeps it from cutting in after a draw or a
    // shot.
    if (_isIdle && _anim && _anim->Enabled() && !_anim->IsPlaying()) _anim->Play(kRestClip);
}

void ArmController::LoadMuzzleEffect(int weaponId) {
    muzzleEffect = SharedEffect(StaticObjectManager::muzzleEffectDic, weaponId, muzzleEffectPrefab);
    muzzleBulletEffect = SharedEffect(StaticObjectManager::muzzleBulletEffectDic, weaponId, muzzleBulletEffectPrefab);
}

void ArmController::OnShootingPrepared(engine::Vec3 /*startPos*/, bool playReloadAnim) {
    // A shot leaves this effect active, and this is where it is hidden again before the next one.
    if (muzzleBulletEffect) muzzleBulletEffect->SetActive(false);
    _isIdle = false;
    if (HasAnimatorForm()) {
        armView->Ready([self = Ref(this)] {
            if (self) self->PlayReloadSound(0.5f, 1.5f);
        });
        return;
    }
    PlayAtSpeed(_anim, SHOOTING_PREPARATION_ANIM_NAME(), shootingPreparationSpeed);
    // playReloadAnim counts in the clip form alone; the animator form has returned above, with its
    // sound tied to the Ready callback.
    if (playReloadAnim) PlayPumpReload();
}

void ArmController::OnShootGo(const std::shared_ptr<ShootData>& data, Ref<AimController> aimCtrl) {
    const bool machinegun = data->weaponType == WeaponType::Machinegun;
    ShowMuzzleEffects(*data);
    if (emissionSound && SoundController::IsSoundOn()) emissionSound->Play();

    if (!HasAnimatorForm()) {
        PlayFireClip(*data);
    } else {
        armView->Fire();
        if (machinegun) {
            GunShellController::SpawnFromWeapon(gunShellOuter, gunShellObj, gunShellOutDisorderly);
            if (aimCtrl) aimCtrl->ShootWithRecoil();
            Messenger::Broadcast(Events::kCheckFireAnim);
        }
    }
    // A machinegun's rounds are not announced, so listeners to kShootGo, such as ArcheryAdapter
    // with its bullet, do not hear of them from here.
    if (!machinegun) Messenger::Broadcast(Events::kShootGo, data);
}

void ArmController::ShowMuzzleEffects(const ShootData& data) {
    const auto show = [&](Ref<Object> effect, bool aimed) {
        if (!effect || !muzzleEffectPos) return;
        // The effects are shared per weapon id and not parented to the muzzle here, so each shot
        // has to move them to it.
        effect->GetTransform()->SetPosition(muzzleEffectPos->Position());
        if (aimed) effect->GetTransform()->LookAt(data.fireDirectDestPos);
        effect->SetActive(true);
    };
    show(muzzleEffect, true);
    // After the first shot the flash is already active, and activating it again changes nothing.
    // Playing its particle systems explicitly makes it appear for each round.
    PlayEffect();
    // The bullet effect is turned towards the destination for a shotgun; for other weapons it
    // keeps the rotation it had.
    show(muzzleBulletEffect, data.weaponType == WeaponType::Shotgun);
}

void ArmController::PlayEffect() {
    if (!muzzleEffect) return;
    for (const auto& system : muzzleEffect->GetComponentsInChildren<engine::ParticleSystem>()) system->Play();
}

void ArmController::PlayFireClip(const ShootData& data) {
    PlayAtSpeed(_anim, kFireClip, kBriskSpeed);
    if (!_anim || data.weaponType != WeaponType::Shotgun) return;
    // The pump waits for the clip's length, which is not divided by kBriskSpeed: a clip of 0.6 s
    // is over after 0.4 s at speed 1.5, and the pump starts at 0.6 s. The handle is kept so that
    // SwapFocusPrepareGiveupAnim can stop a pump that is still waiting.
    playReloadCor = kestrix::Game::DelayedCall(
        this, [this] { PlayPumpReload(); }, _anim->Length(kFireClip));
}

void ArmController::PlayPumpReload() {
    PlayReloadAnim();
    PlayReloadSound(0.4f, 1.5f);
}

void ArmController::PlayReloadAnim() {
    SetReloading(true);
}

void ArmController::SetReloading(bool reloading) {
    if (!armView) return;
    // Each of the three animators is optional. The flag and the state are set together, so that
    // the animator's own transitions agree with the state it was put into.
    for (const auto& animator : {armView->gunAnimator(), armView->armAnimator(), armView->shellAnimator()}) {
        if (!animator) continue;
        animator->SetBool("IsReloading", reloading);
        animator->Play(reloading ? "Reload" : "Idle");
        if (reloading) animator->SetSpeed(shootingPreparationSpeed);
    }
}

void ArmController::OnBattleReset(Ref<AimController> ctrl, Shoot_Status prevStatus, bool isCancelShoot) {
    const bool wasRaised = prevStatus == Shoot_Status::Aiming || prevStatus == Shoot_Status::Loosing;
    // A cancelled shot plays the release clip from any status. Otherwise it takes both a raised
    // weapon and the fast shooting test: Aiming without the test goes straight to the rest clip.
    if (isCancelShoot || (wasRaised && ContrastTest::fastShooting())) {
        PlayAtSpeed(_anim, kReleaseClip, kBriskSpeed);
    } else if (_anim) {
        _anim->Play(kRestClip);
    }
    _isIdle = true;

    // The gun's animator is enabled before SetReloading, which puts it into Idle.
    if (armView && armView->gunAnimator()) armView->gunAnimator()->SetEnabled(true);
    SetReloading(false);
    PlayBattleResetSound();
    // A player that is not set does not count as holding a machinegun, so the broadcast still goes
    // out; without a controller it does not.
    if (ctrl && !HoldsMachinegun(ctrl->curPlayer)) {
        Messenger::Broadcast(Events::kBattleReset, ctrl, prevStatus, isCancelShoot);
    }
}

void ArmController::OnWeaponFill(int costBullets, std::function<void(int)> onFillEnterOnce, Callback onFillExitOnce) {
    if (mShooter && !QV::Util::InputHelper::IsPress()) mShooter->checkCrossHair = false;

    const auto onEnter = [self = Ref(this), costBullets, onFillEnterOnce] {
        // A machinegun fills without these sounds. For others a fill of 6 rounds asks for 6
        // insertions, or for 1 with fillByClip.
        if (self && !self->IsMachinegun()) {
            self->PlayFillBulletsSound(self->fillByClip ? 1 : costBullets, self->fillDelay, self->fillInterval);
        }
        // Stands outside the test of self, so the caller gets its answer even if the weapon has
        // gone meanwhile.
        if (onFillEnterOnce) onFillEnterOnce(costBullets);
    };
    if (!HasAnimatorForm()) {
        // Both callbacks run in the same step, enter before exit, so a caller sees the order that
        // its two callbacks are named for.
        AnswerNextStep([onEnter, onExit = std::move(onFillExitOnce)] {
            onEnter();
            if (onExit) onExit();
        });
        return;
    }
    armView->Fill(costBullets, onEnter, std::move(onFillExitOnce));
}

void ArmController::AnswerNextStep(Callback answer) {
    // Even with a delay of 0 the answer comes after the caller has returned, so it cannot run in
    // the middle of the caller's own work. An empty callback is dropped here, which spares the
    // callers a test.
    if (answer) kestrix::Game::DelayedCall(this, std::move(answer), 0);
}

bool ArmController::IsMachinegun() const {
    // The player is reached through the shooter, so until mShooter is set the weapon counts as no
    // machinegun.
    return mShooter && HoldsMachinegun(mShooter->mCurPlayer);
}

void ArmController::OnReload() {
    if (!HasAnimatorForm()) return PlayReloadSound(0, 1);
    armView->Reload([self = Ref(this)] {
        if (self) self->PlayReloadSound(0, 1);
    });
}

void ArmController::OnIdle(Callback onIdleOnce) {
    if (!HasAnimatorForm()) return AnswerNextStep(std::move(onIdleOnce));
    armView->Idle(std::move(onIdleOnce));
}

void ArmController::OnAim() {
    if (HasAnimatorForm()) armView->Aim();
}

void ArmController::OnRelax() {
    if (HasAnimatorForm()) armView->Relax();
}

void ArmController::OnReday(Callback onReadyOnce) {
    if (!HasAnimatorForm()) return AnswerNextStep(std::move(onReadyOnce));
    armView->Ready(std::move(onReadyOnce));
}

bool ArmController::isAiming() const {
    return armView && armView->isAiming();
}

bool ArmController::isFiring() const {
    return armView && armView->isFiring();
}

float ArmController::prepareAnimDuration() const {
    if (!_anim || shootingPreparationSpeed == 0) return 0;
    // The length is that of the clip at normal speed: 1.2 s at a preparation speed of 1.5 takes
    // 0.8 s. The test above keeps a speed of 0 from dividing.
    return _anim->Length(SHOOTING_PREPARATION_ANIM_NAME()) / shootingPreparationSpeed;
}

float ArmController::GetAnimReadyLen() const {
    const float length = HasAnimatorForm() ? armView->GetAnimLen("Ready") : 0;
    // A view that reports no length for "Ready" falls back to the named clip, and so does the clip
    // form, which starts from 0.
    return length > 0 ? length : prepareAnimDuration();
}

void ArmController::OnPlayerMove(float ratio) {
    if (!_anim) return;
    // The player may be off, from OnCreate or from the last OnMoveOver, so it is enabled before
    // the run clip is started.
    _anim->SetEnabled(true);
    PlayAtSpeed(_anim, kRunClip, ratio);
}

void ArmController::OnMoveOver() {
    if (!_anim) return;
    _anim->Stop(kRunClip);
    _anim->SetEnabled(false);
}

void ArmController::SetHumanWithGun(Ref<kestrix::ArmView> view) {
    // `view` must not be null. Clearing its local transform after the change of parent puts it
    // exactly at the weapon's origin. From here on the new view's testNewModel decides the form.
    view->GetTransform()->SetParent(GetTransform(), false);
    view->GetTransform()->ResetLocal();
    armView = view;
}

void ArmController::SwapFocusPrepareGiveupAnim() {
    // exchange gives the old value, so the first call, which enters the focus, stops nothing; the
    // second, which leaves it, stops a pump that is still waiting.
    if (std::exchange(isShotgunFocus, !isShotgunFocus)) playReloadCor.Stop();
    if (!_anim) return;

    for (const std::string& name : {SHOOTING_PREPARATION_ANIM_NAME(), std::string(kReleaseClip)}) {
        const std::string spare = name + kSpareSuffix;
        // The first call files the focus clip under the spare name, and the swap then puts it
        // under the real name and keeps the original as the spare. The second call finds the spare
        // and swaps back.
        if (!_anim->GetClip(spare)) _anim->AddClip(_anim->GetClip(kFocusClip), spare);
        SwapClips(name, spare);
    }
    // Must come after the loop: once these two are swapped, kFocusClip names the rest clip, and
    // new spares would be made from the wrong one.
    SwapClips(kRestClip, kFocusClip);
}

void ArmController::SwapClips(const std::string& first, const std::string& second) {
    // The first clip is fetched before its name is overwritten, or both names would end up with
    // the second clip. The swap relies on AddClip replacing what a name held.
    const auto firstClip = _anim->GetClip(first);
    _anim->AddClip(_anim->GetClip(second), first);
    _anim->AddClip(firstClip, second);
}
