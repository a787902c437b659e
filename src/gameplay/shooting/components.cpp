/*
 * Registers the component types of shooting with the engine, in four groups: aiming and its
 * display, the arms and the gun, the projectile with its camera, and small helpers. A type added
 * to a list must be declared by one of the headers above.
 */
#include "gameplay/shooting/components.h"

#include "engine/scene/scene.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/archery_adapter.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arm_events.h"
#include "gameplay/shooting/arrow_fx_delay.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/bow.h"
#include "gameplay/shooting/bullet_controller.h"
#include "gameplay/shooting/camera_shake_effect.h"
#include "gameplay/shooting/cancel_shoot_ctrl.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/gun_shell_controller.h"
#include "gameplay/shooting/infrared_ray_contrl.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/material_type.h"
#include "gameplay/shooting/miss_collider.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/wind_effect.h"

void RegisterShootingComponents() {
    // InputManager belongs to QV::Util, and ArmView and BulletController to kestrix, so they need
    // their full names here.
    engine::RegisterComponents<Shooter, AimController, QV::Util::InputManager, Bow, CameraShakeEffect, CancelShootCtrl,
                               CrosshairObject, CrosshairsMonitor, WindEffect>();
    engine::RegisterComponents<ArmController, kestrix::ArmView, AnimatSoundEvent, OnFillAfterEvent, GunShellController,
                               InfraredRayContrl>();
    engine::RegisterComponents<ArrowObject, ArrowScar, ArcheryAdapter, kestrix::BulletController, LocalMoveCamera>();
    // DelayDisable has no header of its own name above; it comes in through one of the others, so
    // check for such types before removing an include.
    engine::RegisterComponents<DelayDisable, ArrowFxDelay, MissCollider, MaterialType>();
}
