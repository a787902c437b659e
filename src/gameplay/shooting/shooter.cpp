/*
 * Keeps the shooter's per-frame order, its status changes, its readying between shots and the
 * small queries that the other shooter sources ask about the weapon and the battle. Update idles
 * until a battle is bound and then runs its five steps in a fixed order, with firing last. A
 * change of status goes through SetStatus, which stores the value before it raises the events, so
 * a listener reads the new state. PlayerOnReady ties the parts together between shots: it settles
 * the touch gate, the pose, the status, the sounds, the arms and the crosshair. The weapon queries
 * tolerate a missing player, whereas PullSpeed, t_DrawBow and Round need one.
 */
#include "gameplay/shooting/shooter.h"

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/battle/base_shoot_view.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/camera_shake_effect.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/input_helper.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/targets/target_manager.h"

using namespace engine;
using kestrix::data::WeaponType;
using QV::Util::DragProcessor;
namespace InputHelper = QV::Util::InputHelper;

void Shooter::Describe(Schema<Shooter>& schema) {
    schema.Field("eyeCamera", &Shooter::eyeCamera)
        .Field("scopeCam", &Shooter::scopeCam)
        .Field("cameraShakeEffect", &Shooter::cameraShakeEffect)
        .Field("input", &Shooter::input)
        .Field("aimCtrl", &Shooter::aimCtrl)
        .Field("camTrack", &Shooter::camTrack)
        .Field("m_transCrosshairPos", &Shooter::m_transCrosshairPos)
        .Field("offsetScopeX", &Shooter::offsetScopeX)
        .Field("offsetScopeY", &Shooter::offsetScopeY);
}

void Shooter::OnCreate() {
    DragProcessor::IsWatchMode = true;
    arrowFxMgr = std::make_shared<ArrowEffectManager>();
    // OnReset returns the camera to this local position, so it has to be read before a shot or an
    // intro moves the camera.
    original_Pos = eyeCamera->GetTransform()->LocalPosition();
    aimCtrl->OnDetect = WhileAlive(&Shooter::OnAiming);
    ListenToTouches();
}

void Shooter::Update() {
    if (!mCurPlayer) return;
    HoldScopeLevel();
    TakeUpWaitingFinger();
    StartButtonScheme();
    WatchCrosshair();
    FireByButtonOrCrosshair();
}

void Shooter::SetStatus(Shoot_Status status) {
    _status = status;
    // Every status but Aiming resets the zoom to None. The aim event is raised before the status
    // event, and its listeners already find the new _status.
    SetAimStatus(status == Shoot_Status::Aiming ? Aiming_Status::Aim_Start : Aiming_Status::None);
    OnStatusChanged(status);
}

void Shooter::SetAimStatus(Aiming_Status status) {
    _aimStatus = status;
    OnAimStatusChanged(status);
}

void Shooter::SetStatusAim() {
    SetStatus(Shoot_Status::Aiming);
    PlayGauge();
}

void Shooter::SetStatusAimMachinegun() {
    SetStatus(Shoot_Status::Aiming);
    // SetStatus has just raised Aim_Start, so listeners see Aim_Start and Aim_End within one call,
    // with no zoom between them.
    SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets) {
    DragProcessor::IsActivated = !isNewRound && !needFillBullets;
    if (IsShotgun() && !isNewRound && InputHelper::IsPress()) input->ForceDragging();
    // A new round resets the pose for every weapon. Between shots of the same round only the rifle
    // is reset, and the others keep their view.
    if (IsRifle() || isNewRound) ResetAvatarPose();

    // Read before SetStatus, or the arms would be told Idle instead of the state that the shot
    // ended in.
    const Shoot_Status previous = _status;
    // A shotgun's status is left alone here, and so is a machine gun's while the finger is down.
    if (IsRifle() || (IsMachinegun() && !InputHelper::IsPress())) SetStatus(Shoot_Status::Idle);

    StopAimSounds();
    // This forgets the channel of each tracked effect, so the aim sounds are stopped first.
    trackDic.clear();
    if (armCtrl) armCtrl->OnBattleReset(aimCtrl, previous, isCancelShoot);
    if (!IsMachinegun() && !InputHelper::IsPress()) PlayBowAnimation(Bow_Anim::idle);
}

void Shooter::UICancelAiming() {
    if (_status != Shoot_Status::Aiming) return;
    PlayerOnReady(true, false, false);
    aimCtrl->EndTouch();
    if (armCtrl) armCtrl->OnRelax();
}

void Shooter::PlayBowAnimation(Bow_Anim ani_name) {
    // A request is dropped while its receiver is missing, so it must be made again once the
    // crosshair has arrived.
    if (IsMachinegun()) {
        if (crossHairMonitor) crossHairMonitor->PlayAnimWithMachinegun(ani_name);
    } else if (crosshairCtrl) {
        crosshairCtrl->PlayAnim(ani_name);
    }
}

void Shooter::InitCrosshairState() {
    PlayBowAnimation(IsMachinegun() ? Bow_Anim::stand : Bow_Anim::idle);
}

void Shooter::SetTransScope(Ref<Transform> scope, Ref<Transform> rayPoint) {
    m_transScopePos = scope;
    m_transRayPoint = rayPoint;
}

void Shooter::AutoAim() {
    armCtrl->OnShootingPrepared(kZero, false);
}

void Shooter::SetRedayState() {
    armCtrl->OnReday([self = Ref(this)] {
        if (self) self->isFillComplete = true;
    });
}

void Shooter::OnReset() {
    // Stopped first, because a zoom still running could change the field of view that is restored
    // below.
    cameraZoomInCor.Stop();
    eyeCamera->SetEnabled(true);
    eyeCamera->SetFieldOfView(original_Fov);
    eyeCamera->GetTransform()->SetLocalEuler(kZero);
    eyeCamera->GetTransform()->SetLocalPosition(original_Pos);
    MountArrow();
}

void Shooter::ResetAvatarPose() {
    OnReset();
    camTrack->OnReset();
    aimCtrl->OnReset();
}

void Shooter::UpdateScopeCam() {
    if (!scopeCam) return;
    const auto& tuning = *kestrix::DataService::Instance().gamePredata();
    const auto& crosshair = tuning.crosshairtrans().position();
    const Ref<Transform> scope = scopeCam->GetTransform();
    scope->SetLocalPosition({crosshair.x(), crosshair.y(), scope->LocalPosition().z});
    scopeCam->SetFieldOfView(tuning.scopefov());
}

Vec3 Shooter::GetPlayerCenter() const {
    return aimCtrl->GetPlayerCenter();
}

Vec3 Shooter::GetPlayerTargetPos() const {
    // The downward range is written as positive depths and negated here: draws of 0.02 and 1.5
    // give the centre plus (0.02, -1.5, 0).
    return GetPlayerCenter() +
           Vec3{Random::Range(offsetScopeX.x, offsetScopeX.y), -Random::Range(offsetScopeY.x, offsetScopeY.y), 0};
}

void Shooter::MoveToNextPos(const std::function<void()>& OnComplete) {
    // Nothing moves, so the callback runs before this call returns.
    if (OnComplete) OnComplete();
}

TargetManager& Shooter::targetMgr() const {
    return *Ref(TargetManager::Instance());
}

float Shooter::PullSpeed() const {
    return mCurPlayer->DrawBowSpeed();
}

float Shooter::t_DrawBow() const {
    constexpr float kDrawSeconds = 1.2f;
    // A draw speed of 2 halves the time to 0.6 seconds. A speed of 0 or less gives the full 1.2,
    // which also avoids dividing by zero.
    return PullSpeed() > 0 ? kDrawSeconds / PullSpeed() : kDrawSeconds;
}

bool Shooter::VisionOk() const {
    // With everything loaded but the intro still running the flags are 15, and 15 & 31 is not 31,
    // so the answer is false.
    return Shoot_ResCls::check(loadStatus, Shoot_Res_Status::All_Done);
}

bool Shooter::IsTouchScreenShoot() const {
    return WeaponId() == PlayerInfo::kUnlimitedFirepowerWeapon;
}

bool Shooter::IsRifle() const {
    return mCurPlayer && mCurPlayer->weaponType() == WeaponType::Riflt;
}

bool Shooter::IsShotgun() const {
    return mCurPlayer && mCurPlayer->weaponType() == WeaponType::Shotgun;
}

// False without a player, like the two queries above, so a negated test also holds before a battle
// is bound.
bool Shooter::IsMachinegun() const {
    return mCurPlayer && mCurPlayer->weaponType() == WeaponType::Machinegun;
}

bool Shooter::IsLive() const {
    return mCurPlayer && mCurPlayer->mode == GameMode::Play;
}

int Shooter::WeaponId() const {
    return mCurPlayer && mCurPlayer->weapon() ? mCurPlayer->weapon()->id() : 0;
}

int Shooter::Round() const {
    return mCurPlayer->curRound;
}

bool Shooter::HasFireButton() const {
    return baseView && baseView->HasFireButton();
}
