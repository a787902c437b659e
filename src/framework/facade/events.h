#pragma once

#include "framework/facade/messenger.h"

enum class UIEnum { Splash, Start, Level, Battle, Failure, Vectory, Store };

/// The events of the bus. Those that carry a gameplay type are declared beside that type.
namespace Events {

inline constexpr BusEvent<UIEnum> kUiOpen{"UI_OPEN"};
inline constexpr BusEvent<UIEnum> kUiClose{"UI_CLOSE"};
inline constexpr BusEvent<> kEnterMainMap{"ON_ENTER_MAIN_MAP"};
/// The stage that was played, won or lost.
inline constexpr BusEvent<int> kBattleEnd{"BATTLE_END"};

inline constexpr BusEvent<> kCheckFireAnim{"CHECK_FIRE_ANIM"};
inline constexpr BusEvent<> kCheckMatchEnd{"CHECK_MATCHEND"};
/// The damage, and whether a zombie dealt it.
inline constexpr BusEvent<int, bool> kHitPlayer{"HIT_PLAYER"};
/// The item's id.
inline constexpr BusEvent<int> kAddPlayerBuff{"ADD_PLAYER_BUFF"};
inline constexpr BusEvent<> kEndAwardRoom{"End_AwardRoom"};
inline constexpr BusEvent<> kZombieReadyToAttack{"ZOMBIE_READY_TO_ATTACK"};
inline constexpr BusEvent<> kZombieEmitBullet{"ZOMBIE_Emit_Bullet"};

}  // namespace Events
