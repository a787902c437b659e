// Who pulls a machine gun's trigger: the dragging finger, a fire button, or the crosshair itself.

#include "data/ui_manager.h"
#include "engine/scene/scene.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/shooter.h"
#include "services/contrast_test.h"

using namespace engine;
using kestrix::ContrastTest;

namespace {
// Decides in each step whether a machine gun fires. The trigger methods share one burst, which
// says when the next bullet is due, and MachinegunMayFire guards them. WatchCrosshair fires
// nothing itself: it sets canFire and the status on which FireByButtonOrCrosshair then acts.
constexpr float checkCrossHairStep = 0.05f;
}

// Read afresh from the arm each time, so changed values count from the next bullet. Callers have
// checked armCtrl through MachinegunMayFire.
Burst::Pattern Shooter::BurstPattern() const {
    return {armCtrl->bulletsInOneShoot, armCtrl->oneBulletShootDelay, armCtrl->shootingDelay};
}

bool Shooter::MachinegunMayFire() const {
    return IsMachinegun() && _status == Shoot_Status::Aiming && !isStopShoot && armCtrl && m_transScopePos;
}

void Shooter::FireWhileDragging() {
    // Due comes last, so it is given time only while firing is allowed.
    if (!MachinegunMayFire() || touchOnButton || !burst.Due(Time::Delta())) return;

    if (IsTouchScreenShoot()) {
        // Fires without asking for a target, and the routine takes its own aim. The way below
        // fires only on a hit.
        StartRoutine(Fire_Machinegun());
        burst.Fired(BurstPattern());
        return;
    }

    const ShootResult_Raycast aim =
        UIManager::IsMachineCrossbow(WeaponId()) ? CheckHitTargetCrossbow() : CheckHitTarget();
    if (aim.hited) {
        Fire_Machinegun(aim);
        burst.Fired(BurstPattern());
    } else {
        burst.Held(BurstPattern());
        aimCtrl->ResetRecoilVelocity();
        PlayBowAnimation(Bow_Anim::idle);
    }
}

// Only notes the press; the bullets come from FireByButtonOrCrosshair.
void Shooter::PressFireBtn(bool press) {
    btnCanFire = press;
    if (!press) PlayBowAnimation(Bow_Anim::end);
}

void Shooter::FireByButtonOrCrosshair() {
    if (!(canFire || HasFireButton()) || !MachinegunMayFire() || !burst.Due(Time::Delta())) return;
    // With crosshair shooting off, a button that exists but is not held stops here.
    if (!(HasFireButton() && btnCanFire) && !ContrastTest::crossHairShoot()) return;

    StartRoutine(Fire_Machinegun());
    burst.Fired(BurstPattern());
}

void Shooter::WatchCrosshair() {
    if (!checkCrossHair || !ContrastTest::crossHairShoot() || !m_transScopePos) return;

    checkCrossHairDeltaTime += Time::Delta();
    // With steps of 0.02 s the third call, at 0.06, makes the check. The surplus is dropped.
    if (checkCrossHairDeltaTime <= checkCrossHairStep) return;
    checkCrossHairDeltaTime = 0;
    CheckCrossHairFire();
}

void Shooter::CheckCrossHairFire() {
    canFire = CheckHitTarget().hited;
    if (canFire) {
        // Aiming is what MachinegunMayFire asks for, so this status opens fire and Loosing below
        // ends it.
        SetStatusAimMachinegun();
        armCtrl->armView->Ready();
        PlayBowAnimation(Bow_Anim::pull);
    } else {
        SetStatus(Shoot_Status::Loosing);
        PlayBowAnimation(Bow_Anim::end);
    }
}
