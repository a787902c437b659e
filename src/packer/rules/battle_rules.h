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

// weapon_rules.cpp
/// The arm, the bow and the arrows are active, and each gun's refill can be seen to begin and to end.
void EquipmentCanFire(Checker& checker);
/// The guns to the left and right of the one on display are off the screen.
void WeaponPanelShowsOneGun(Checker& checker);

// monster_rules.cpp
/// Each monster row has its template, with the colliders and the clip events that its fights wait for.
void MonstersCanFight(Checker& checker);

}  // namespace packer
