// Bringing the weapon up, zooming in and letting go.

#include "data/data_service.h"
#include "data/records/GamePredata.pb.h"
#include "data/ui_manager.h"
#include "engine/animation/ease.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/sound/sound_manager.h"
#include "framework/timers.h"
#include "gameplay/battle/player_info.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/finger_detect.h"
#include "gameplay/shooting/shoot_data.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/targets/target_manager.h"
#include "services/contrast_test.h"

using namespace engine;
using kestrix::ContrastTest;
using QV::Sound::SoundEnum;
using QV::Util::DragProcessor;
using QV::Util::MoveEndStatus;

namespace {

// Carries a weapon from the touch that raises it to the release that looses or cancels the shot.
// PlayDrawBowAnim sets Drawing and schedules the zoom. Aiming then comes from ZoomInCamera, or
// from DelaySetAiming for shotguns and fast shooting, while a machine gun aims at once.
// CancelDrawBowAnim acts on that status: it takes Drawing back to Idle, turns Aiming into Loosing
// and ignores the rest. The pending steps are kept in members so that a cancel can stop them.
constexpr float kShotgunZoomDelay = 0.05f;
// For a shotgun that is at the shoulder already.
constexpr float kShoulderedZoomSeconds = 0.01f;
constexpr float kShoulderedAimDelay = 0.1f;
/// A shotgun can fire this far into its way up.
constexpr float kShotgunReadyShare = 0.6f;
/// Its scope stays level while the weapon comes up.
constexpr int kLevelScopeWeapon = 39;

// The record is dereferenced without a test, so it has to be loaded before the first draw.
const kestrix::data::GamePredata& Tuning() {
    return *kestrix::DataService::Instance().gamePredata();
}

}  // namespace

void Shooter::BeginAim(Vec3 startPos) {
    OnTouchStart(startPos);
    aimCtrl->BeginTouch();
    aimCtrl->OnPull();
}

// Closes an aim that was completed. A draw cancelled earlier calls only the EndTouch part.
void Shooter::EndAim() {
    OnAssistant(-1);
    fDetector->polygonDetect.Reset();
    aimCtrl->EndTouch();
}

void Shooter::PlayDrawBowAnim(Vec3 startPos) {
    if (IsMachinegun()) {
        // The finger decides from here on, so WatchCrosshair is held off until CancelDrawBowAnim
        // sets this again.
        checkCrossHair = false;
        PlayDrawBowAnim_Machinegun(startPos);
        return;
    }
    // Tested before SetStatus, so a refused touch leaves the status as it was.
    if (IsShotgun() && bulletFlying) {
        Log::Warning("bulletFlying...Touch too often");
        return;
    }

    SetStatus(Shoot_Status::Drawing);
    PlayBowAnimation(Bow_Anim::pull);
    BeginAim(startPos);
    // The status is Drawing by now, with no zoom pending. CancelDrawBowAnim can still bring such a
    // draw back to Idle.
    if (!DragProcessor::IsActivated) return;

    targetMgr().roundCollision(Round(), true);
    const bool shouldered = IsShotgun() && armCtrl->isAiming();
    const float zoomSeconds = shouldered ? kShoulderedZoomSeconds : Tuning().shootingfocusduration();
    zoomInCameraCor = kestrix::Game::DelayedCall(
        this, [this, zoomSeconds] { ZoomInCamera(zoomSeconds); },
        IsShotgun() ? kShotgunZoomDelay : armCtrl->ZoomInCallDelay);

    bool reload = true;
    if (IsShotgun()) {
        // A release looses a shot only in Aiming, so this delay is the shortest hold that fires.
        // With a ready length of 0.5 s it is 0.3 s, or 0.1 s for a shotgun already shouldered.
        const float delay = shouldered ? kShoulderedAimDelay : armCtrl->GetAnimReadyLen() * kShotgunReadyShare;
        delaySetAimingCor = StartRoutine(DelaySetAiming(delay));
        const Shot last = mCurPlayer->curShoot();
        // True for the first shot, and again when the last one belongs to another round.
        reload = !last || last->round != Round();
    } else if (ContrastTest::fastShooting()) {
        delaySetAimingCor = StartRoutine(DelaySetAiming(armCtrl->prepareAnimDuration()));
    }
    armCtrl->OnShootingPrepared(startPos, reload);
    CanRotation = true;
}

void Shooter::PlayDrawBowAnim_Machinegun(Vec3 startPos) {
    if (!DragProcessor::IsActivated) return;

    PlayBowAnimation(Bow_Anim::pull);
    SetStatusAimMachinegun();
    BeginAim(startPos);
    armCtrl->OnShootingPrepared(startPos, false);
    CanRotation = true;
}

// Stands in for the SetStatusAim that ZoomInCamera skips for shotguns and fast shooting.
Routine Shooter::DelaySetAiming(float delay) {
    co_await Seconds(delay);
    SetStatusAim();
    SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::ZoomInCamera(float durShootPrepare) {
    if (!ContrastTest::fastShooting() && !IsShotgun()) SetStatusAim();
    // DelaySetAiming runs on its own clock and may have set Aim_End already. The test keeps the
    // status from going back.
    if (_aimStatus == Aiming_Status::Aim_Start) SetAimStatus(Aiming_Status::Aim_ZoomIn);

    AddBlurEffect();
    // Two zoom routines at once would both write the field of view and the position in each step.
    cameraZoomInCor.Stop();
    cameraZoomInCor = StartRoutine(CameraZoomIn(durShootPrepare));
    PlayBowAnimation(Bow_Anim::shake);
}

Routine Shooter::CameraZoomIn(float time) {
    co_await Seconds(Tuning().shootingfocusdelay());

    const auto zoom = [this](float share) {
        if (!eyeCamera) return;
        const Ref<Transform> eye = eyeCamera->GetTransform();
        eyeCamera->SetFieldOfView(Lerp(original_Fov, Tuning().eyecamreadyfov(), share));
        // Only z moves along with the zoom; x and y are read afresh in each step and kept.
        eye->SetLocalPosition(
            WithZ(eye->LocalPosition().XY(), Lerp(original_Pos.z, Tuning().eyecamreadyposz(), share)));
    };
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        zoom(Eased(Ease::CircOut, elapsed / time));
        co_await NextStep();
    }
    // Sets the exact end values, since the last step seldom lands on the full time. With a time of
    // 0 the loop is skipped and this is the whole zoom.
    zoom(1);
    BowPulled();
    SetAimStatus(Aiming_Status::Aim_End);
}

void Shooter::BowPulled() {
    // The status may have moved on during the zoom, and then neither the sounds nor OnAim are
    // wanted.
    if (_status != Shoot_Status::Aiming) return;
    shouldPlayBreathSound = true;
    aimCtrl->OnAim();
    playSoundFx(SoundEnum::SE_BINGOLINE, false);
}

void Shooter::PlayGauge() {
    if (IsShotgun() && !DragProcessor::IsActivated) return;
    QV::Sound::SoundManager::Instance().PlaySoundfx(SoundEnum::SE_GAUGE, false);
}

void Shooter::HoldScopeLevel() {
    if (!CanRotation || !scopeCam || !armCtrl || WeaponId() != kLevelScopeWeapon) return;

    if (_status == Shoot_Status::Aiming) {
        // Makes this a single reset for each draw: later calls return at the top until a new draw
        // sets CanRotation.
        CanRotation = false;
        scopeCam->GetTransform()->SetLocalRotation({});
    } else {
        // This is the world rotation, so the scope stays level however its parents turn. The
        // branch above clears the local one, and the scope follows them again.
        scopeCam->GetTransform()->SetRotation({});
    }
}

MoveEndStatus Shooter::CancelDrawBowAnim() {
    if (_status == Shoot_Status::Drawing) {
        // The aim lets go of the finger too, or a later touch that draws nothing, on a button, would turn the view.
        aimCtrl->EndTouch();
        SetStatus(Shoot_Status::Idle);
        PlayerOnReady(false, false, false);
        kestrix::Game::CancelCall(zoomInCameraCor);
        // Left running, it would put the cancelled draw into Aiming a moment later.
        delaySetAimingCor.Stop();
        armCtrl->OnIdle();
        PlayBowAnimation(Bow_Anim::pull);
        return MoveEndStatus::Canceling;
    }
    if (_status != Shoot_Status::Aiming) return MoveEndStatus::None;

    SetStatus(Shoot_Status::Loosing);
    EndAim();
    StopAimSounds();
    // A machine gun has fired during the hold, so letting go looses nothing more and hands over to
    // the crosshair watch.
    if (IsMachinegun()) {
        checkCrossHair = true;
        PlayBowAnimation(Bow_Anim::end);
    } else if (!isStopShoot) {
        StartRoutine(Fire());
        // Further draws stop at their IsActivated test while this is false.
        DragProcessor::IsActivated = false;
    }
    return MoveEndStatus::Loosing;
}

MoveEndStatus Shooter::CancelDrawBowAnim1() {
    if (_status != Shoot_Status::Aiming) return MoveEndStatus::None;

    EndAim();
    // A sniper rifle fires on release, whether or not the ray found a target. Other weapons only
    // end their aim here.
    if (UIManager::IsSniperRifle()) {
        SetStatus(Shoot_Status::Loosing);
        Fire_Machinegun(CheckHitTargetCrossbow());
    }
    return MoveEndStatus::Loosing;
}
