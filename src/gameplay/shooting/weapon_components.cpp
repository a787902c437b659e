/*
 * Registers the component classes of the weapons with the engine in a single function. Its header
 * names none of them, so the caller does not have to include theirs.
 */
#include "gameplay/shooting/weapon_components.h"

#include "engine/scene/object.h"
#include "gameplay/shooting/archery_adapter.h"
#include "gameplay/shooting/arm_controller.h"
#include "gameplay/shooting/arm_events.h"
#include "gameplay/shooting/arrow_fx_delay.h"
#include "gameplay/shooting/arrow_object.h"
#include "gameplay/shooting/arrow_scar.h"
#include "gameplay/shooting/bullet_controller.h"
#include "gameplay/shooting/gun_shell_controller.h"
#include "gameplay/shooting/infrared_ray_contrl.h"
#include "gameplay/shooting/local_move_camera.h"
#include "gameplay/shooting/material_type.h"
#include "gameplay/shooting/miss_collider.h"

// A new weapon component needs its header included above and its type added to one of these lists.
// The lists run from the arm and gun, through the projectiles, to the smaller helpers.
void RegisterWeaponComponents() {
    engine::RegisterComponents<ArmController, kestrix::ArmView, AnimatSoundEvent, OnFillAfterEvent, GunShellController,
                               InfraredRayContrl>();
    engine::RegisterComponents<ArrowObject, ArrowScar, ArcheryAdapter, kestrix::BulletController, LocalMoveCamera>();
    engine::RegisterComponents<DelayDisable, ArrowFxDelay, MissCollider, MaterialType>();
}
