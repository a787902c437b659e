#pragma once

class StageRooms;

/// Combat's rooms and waves, as the battle's common road asks for them.
StageRooms& CombatRooms();
