#include "gameplay/shooting/components.h"

#include "engine/scene/scene.h"
#include "gameplay/shooting/aim_controller.h"
#include "gameplay/shooting/bow.h"
#include "gameplay/shooting/camera_shake_effect.h"
#include "gameplay/shooting/cancel_shoot_ctrl.h"
#include "gameplay/shooting/crosshair_object.h"
#include "gameplay/shooting/crosshairs_monitor.h"
#include "gameplay/shooting/input_manager.h"
#include "gameplay/shooting/shooter.h"
#include "gameplay/shooting/weapon_components.h"
#include "gameplay/shooting/wind_effect.h"

void RegisterShootingComponents() {
    engine::RegisterComponents<Shooter, AimController, QV::Util::InputManager, Bow, CameraShakeEffect, CancelShootCtrl,
                               CrosshairObject, CrosshairsMonitor, WindEffect>();
    RegisterWeaponComponents();
}
