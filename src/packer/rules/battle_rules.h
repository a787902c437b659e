#pragma once

namespace packer {

class Checker;

// room_rules.cpp
/// Each path has a waypoint, a walked one two attack points, and each monster a path of its type.
void PathsServeTheMonsters(Checker& checker);
/// Each room's scene has its "GoField", a clear lane, and something to hit behind every place of a monster.
void RoomsCanBeFoughtIn(Checker& checker);

// template_rules.cpp
/// What rows name is there: templates, entry clips, textures and sounds.
void RowsNameResources(Checker& checker);
/// The start-up object, the camera rig, the combat screen and the pause panel carry what no code creates.
void ScreensCarryTheirParts(Checker& checker);

// monster_rules.cpp
/// Each monster row has its template, with the colliders and the clip events that its fights wait for.
void MonstersCanFight(Checker& checker);

}  // namespace packer
