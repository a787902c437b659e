#pragma once

#include <memory>

#include "framework/facade/messenger.h"

class AimController;
struct ShootData;
enum class Shoot_Status;

/// The course of a shot on the event bus. Machine guns send none of these.
namespace Events {

inline constexpr BusEvent<engine::Ref<AimController>> kBattleEnter{"BATTLE_ENTER"};
/// With the shooter's state before the reset, and whether the shot was cancelled.
inline constexpr BusEvent<engine::Ref<AimController>, Shoot_Status, bool> kBattleReset{"BATTLE_RESET"};
inline constexpr BusEvent<std::shared_ptr<ShootData>> kShootGo{"SHOOT_GO"};
/// The greatest depth that the projectile camera may reach.
inline constexpr BusEvent<float> kShootMiss{"SHOOT_MISS"};
/// That depth, and whether the target stops projectiles.
inline constexpr BusEvent<float, bool> kShootDone{"SHOOT_DONE"};
inline constexpr BusEvent<> kReuseBullet{"REUSE_BULLET"};

}  // namespace Events
