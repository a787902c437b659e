#pragma once

/// The way out of a battle that the player breaks off. The arm and the bow must have been parked.
namespace LevelExit {

/// Winds the battle down, cancels every tween and loads the menus.
void ToMenus();
/// The same, and the menus play their opening as they do after start-up.
void ToMenusWithOpening();

}  // namespace LevelExit
