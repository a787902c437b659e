#pragma once

#include "engine/core/math.h"

/// The constants that the shooting classes share.
namespace MagicNum {

/// The shooter's rotation at rest, and that in a stage of unlimited firepower.
inline constexpr engine::Vec3 ShooterInitAngle{0, 0, 0};
inline constexpr engine::Vec3 ShooterInitAngleSpecial{6, 0, 0};
inline constexpr float CrossHair_Radius = 0.1f;
/// In crosshair radii: the distance over which the aim assistance fades.
inline constexpr float Finger_AimCenter_Distance = 6;
/// Frames from the muzzle flash to the start of the projectile's flight.
inline constexpr int BOW_LOOSE_FRAME = 3;
/// How far behind the farthest target the miss collider stands.
inline constexpr float MISS_TARGET_OFSSET = 130;
/// Seconds after its flight at which a projectile that missed is put back.
inline constexpr float TRACK_CAMERA_MISS_TARGET_DURATION = 0.6f;

}  // namespace MagicNum
