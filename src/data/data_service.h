#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "data/proto_serializer.h"
#include "data/records/table_rows.h"

namespace kestrix {

/// Where game code gets its static data. Each file is read from the installed tables on first use and kept for the
/// run, so rows may be held by pointer. A file that cannot be read throws, and is tried again at the next use.
/// Main thread only.
///
///     if (const data::MonsterData* monster = DataService::Instance().monsterDatas().Find(id)) ...
class DataService {
public:
    template <class Row>
    using RowList = std::vector<std::shared_ptr<Row>>;

    static DataService& Instance();

    /// Whether the player's A/B group shoots fast. It is asked once, when the game data is read.
    static inline std::function<bool()> fastShooting;

    /// The tuning values ("data/records/GamePredata.pb.h"); what is written to them stays for the run. While
    /// "GamePredata.bin" is missing, each call gives a new record of defaults and the tables below are empty.
    std::shared_ptr<data::GamePredata> gamePredata();

    // The tables of the game data. game_tables.h names the header of each row type.
    RowTable<data::Weapon>& weapons() { return Tables().weapons; }
    RowTable<data::OriginalWeapon>& oriWeapons() { return Tables().oriWeapons; }
    RowTable<data::WeaponProperties>& weaponPropertiesDatas() { return Tables().weaponPropertiesDatas; }
    RowTable<data::WeaponParameters>& weaponsParameters() { return Tables().weaponsParameters; }
    RowTable<data::Level>& levels() { return Tables().levels; }
    RowTable<data::RoundTarget>& levelRoundTargets() { return Tables().levelRoundTargets; }
    RowTable<data::PlayerPathData>& playerPathDatas() { return Tables().playerPathDatas; }
    RowTable<data::StageData>& stageDatas() { return Tables().stageDatas; }
    RowTable<data::RoomData>& roomDatas() { return Tables().roomDatas; }
    RowTable<data::RoomBuildData>& roomBuildDatas() { return Tables().roomBuildDatas; }
    RowTable<data::MonsterData>& monsterDatas() { return Tables().monsterDatas; }
    RowTable<data::MonsterLevelData>& monsterLevelDatas() { return Tables().monsterLevelDatas; }
    RowTable<data::MonsterSkillData>& skillDatas() { return Tables().skillDatas; }
    RowTable<data::SkillBulletData>& skillBulletDatas() { return Tables().skillBulletDatas; }
    RowTable<data::SkillBuffData>& skillBuffDatas() { return Tables().skillBuffDatas; }
    RowTable<data::ItemData>& itemDatas() { return Tables().itemDatas; }
    RowTable<data::DropGroup>& dropGroupDatas() { return Tables().dropGroupDatas; }
    RowTable<data::LanguageData>& languageDatas() { return Tables().languageDatas; }

    // The ".cfg" tables. An id that stands twice in a file throws.
    RowTable<ProTargetDataCfg>& targetDataCfgs();
    RowList<ProTargetGroupCfg>& targetGroupCfgs();
    RowTable<ProFieldDataCfg>& fieldDataCfgs();
    RowTable<ProFieldShapeDataCfg>& fieldShapeCfgs();
    RowTable<ProChallengeData>& challengeDataCfgs();
    /// A type without rows is absent.
    std::map<Enum_EffectType, RowList<ProItemEffect>>& itemEffectCfgs();

    /// The first challenge of that field, or null.
    ProChallengeData* GetChallengeDataByFieldId(int fieldId);
    /// A member that has no target row is logged and skipped.
    std::vector<ProTargetDataCfg*> GetTargetCfgsByGroupId(int targetGroupId);
    bool ExistTragetGroupCfg(int groupId, int targetId);
    /// The next use reads the file again.
    void RefreshTargetGroupCfgs() { targetGroups.reset(); }

    // Each replaces the installed file. A failure is logged and gives false.
    bool SaveChallengeData();
    bool SaveTargetData();
    bool SaveTargetGroupData();
    bool SaveFieldData();

    /// With a closing slash.
    static std::string predataFolderPath();

    /// `cfgFileName` has no extension.
    template <class Family>
    static std::shared_ptr<Family> LoadCfgs(const std::string& cfgFileName) {
        return QV::Data::ProtoSerializer::deserializeProtoObj<Family>(ReadFile(cfgFileName + ".cfg"));
    }

private:
    static std::string ReadFile(const std::string& fileName);

    data::GameTables& Tables();
    void LoadPredata();

    std::shared_ptr<data::GamePredata> predata;
    data::GameTables tables;
    std::optional<RowTable<ProTargetDataCfg>> targets;
    std::optional<RowList<ProTargetGroupCfg>> targetGroups;
    std::optional<RowTable<ProFieldDataCfg>> fields;
    std::optional<RowTable<ProFieldShapeDataCfg>> fieldShapes;
    std::optional<RowTable<ProChallengeData>> challenges;
    std::optional<std::map<Enum_EffectType, RowList<ProItemEffect>>> itemEffects;
};

}  // namespace kestrix
