#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

/// Clip players by state name. Without a player each of these does nothing, and gives 0 or nothing.
namespace AnimUtility {

using Player = engine::Ref<engine::ClipPlayer>;

void SetWrapMode(Player anim, std::string_view ani_name, engine::WrapMode mode);
void SetSpeed(Player anim, std::string_view anim_name, float speed);

/// Sets every state's speed to 0. A second pause keeps the speeds that the first one remembered.
void SafePause(Player anim);
void SafeResume(Player anim);
/// Also gives the time that the last resumed state has left.
float SafeResumeWithRemain(Player anim);

/// Plays that state, or else the default clip, and gives the length of what plays.
float SafePlay(Player anim, std::string_view ani_name);
std::optional<std::string> SafeFirst(Player anim);
void SafeStop(Player anim);

/// Plays from the start, and shows the first frame at once.
void ResetPlay(Player anim, std::string_view ani_name);
/// Shows the first frame, at rest.
void Reset(Player anictrl);
void Reset(Player anictrl, std::string_view ani_name);

}  // namespace AnimUtility
