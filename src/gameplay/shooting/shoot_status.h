#pragma once

/// Where the shooter is in a shot.
enum class Shoot_Status { Disable, Idle, Drawing, Aiming, Loosing };

/// How far the zoom has got; `None` outside `Shoot_Status::Aiming`.
enum class Aiming_Status { None, Aim_Start, Aim_ZoomIn, Aim_End };

/// What has arrived for a battle. The shooter takes touches once every bit is set.
enum class Shoot_Res_Status {
    None = 0,
    Arm_Loaded = 1,
    Bow_Loaded = 2,
    Crosshair_Loaded = 4,
    Arrow_Loaded = 8,
    /// The field's intro has ended or was skipped.
    AttendAnim = 16,
    All_Done = 31,
};

namespace Shoot_ResCls {

/// Whether every bit of `totest` is set.
constexpr bool check(Shoot_Res_Status flags, Shoot_Res_Status totest) {
    return (static_cast<int>(flags) & static_cast<int>(totest)) == static_cast<int>(totest);
}
constexpr Shoot_Res_Status set(Shoot_Res_Status flags, Shoot_Res_Status bits) {
    return static_cast<Shoot_Res_Status>(static_cast<int>(flags) | static_cast<int>(bits));
}
constexpr Shoot_Res_Status clear(Shoot_Res_Status flags, Shoot_Res_Status bits) {
    return static_cast<Shoot_Res_Status>(static_cast<int>(flags) & ~static_cast<int>(bits));
}

}  // namespace Shoot_ResCls

/// What a crosshair is asked to show.
enum class Bow_Anim { idle, pull, shoot, shake, intro, hit, end, stand, fastShoot };
