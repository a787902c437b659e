#pragma once

#include <memory>

#include "data/row_table.h"

namespace kestrix::data {

class GamePredata;
class DropGroup;
class ItemData;
class LanguageData;
class Level;
class MonsterData;
class MonsterLevelData;
class MonsterSkillData;
class OriginalWeapon;
class PlayerPathData;
class RoomBuildData;
class RoomData;
class RoundTarget;
class SkillBuffData;
class SkillBulletData;
class StageData;
class Weapon;
class WeaponParameters;
class WeaponProperties;

/// The tables of a `GamePredata` by id, in file order. They point into the record and keep it alive.
/// To read a row, include only the header of its family.
struct GameTables {
    static GameTables Index(const std::shared_ptr<GamePredata>& predata);

    // "data/records/Weapons.pb.h"
    RowTable<Weapon> weapons;
    RowTable<OriginalWeapon> oriWeapons;
    RowTable<WeaponProperties> weaponPropertiesDatas;
    RowTable<WeaponParameters> weaponsParameters;

    // "data/records/Levels.pb.h"
    RowTable<Level> levels;
    RowTable<RoundTarget> levelRoundTargets;
    RowTable<PlayerPathData> playerPathDatas;

    // "data/records/Stages.pb.h"
    RowTable<StageData> stageDatas;
    RowTable<RoomData> roomDatas;
    RowTable<RoomBuildData> roomBuildDatas;

    // "data/records/Monsters.pb.h"
    RowTable<MonsterData> monsterDatas;
    RowTable<MonsterLevelData> monsterLevelDatas;

    // "data/records/Skills.pb.h"
    RowTable<MonsterSkillData> skillDatas;
    RowTable<SkillBulletData> skillBulletDatas;
    RowTable<SkillBuffData> skillBuffDatas;

    // "data/records/Items.pb.h"
    RowTable<ItemData> itemDatas;
    RowTable<DropGroup> dropGroupDatas;

    // "data/records/Texts.pb.h"
    RowTable<LanguageData> languageDatas;
};

}  // namespace kestrix::data
