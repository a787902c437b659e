#pragma once

/// The way into a battle, for every screen. While one start is under way another is refused: it changes nothing and
/// gives false.
namespace LevelStart {

/// Draws the stage's rooms, sets the battle's parameters, fades the music out and begins loading.
bool Combat(int stageId);
/// The same for the stage after the highest one passed, or the last one again; also reports the entry.
bool NextCombatStage();
/// That stage's id.
int NextStageId();

/// The same for a target-practice level. Started from the menus' scene, it first replaces the menus with an empty
/// scene, and the level begins loading a step or more later.
bool TargetPractice(int levelId);

}  // namespace LevelStart
