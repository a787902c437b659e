/*
 * Gives each configuration table a row type and a file name, and leaves plain reading and lookup
 * to the base templates. Some tables also sort their rows into groups while loading, so that a
 * caller can ask for a whole group or an effect type instead of a row id. The overridden load
 * methods fill those groups, so the getters find nothing before a load has run.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/kv_config_base.h"
#include "data/proto_table.h"
#include "data/records/json_rows.h"
#include "data/records/table_rows.h"

// The tables that `DataCore` loads at start-up. Reach one with `getConfigProxy<BowCfgProxy>()`, once `DataReady`.
namespace QV::Data {

// `KVConfigBase` takes the key type first and then the row type, while `KVProtoBase` starts with
// the row type.
class AimParamProxy : public KVConfigBase<int, AimConfigData> {
public:
    std::string configFileName() const override { return "AimParam.cfg"; }
};

class BowCfgProxy : public KVProtoBase<ProBowCfg, ProBowFamilly> {
public:
    std::string configFileName() const override { return "Bow.cfg"; }
};

class CrosshairCfgProxy : public KVProtoBase<ProCrosshairCfg, ProCrossFireFamilly> {
public:
    std::string configFileName() const override { return "Crosshair.cfg"; }
};

class ArrowCfgProxy : public KVProtoBase<ProArrowCfg, ProArrowCfgFamilly> {
public:
    std::string configFileName() const override { return "Arrow.cfg"; }
};

class FieldDataProxy : public KVProtoBase<ProFieldDataCfg, ProFieldDataFamliy> {
public:
    std::string configFileName() const override { return "FieldData.cfg"; }
};

class FieldShapeProxy : public KVProtoBase<ProFieldShapeDataCfg, ProFieldShapeFamliy> {
public:
    std::string configFileName() const override { return "FieldShapeData.cfg"; }
};

class SoundProxy : public KVProtoBase<ProSoundCfg, ProSoundFamily> {
public:
    std::string configFileName() const override { return "Sound.cfg"; }
};

// Keyed by a string instead of a number, as is `TargetMissingProxy`.
class TargetAnimMissingProxy : public KVConfigBase<std::string, Missing_Anim_Config> {
public:
    std::string configFileName() const override { return "TargetAnimMissing.cfg"; }
};

class TargetMissingProxy : public KVConfigBase<std::string, Target_Missing_Config> {
public:
    std::string configFileName() const override { return "TargetMissing.cfg"; }
};

class TargetDataProxy : public KVProtoBase<ProTargetDataCfg, ProTargetDataFamily> {
public:
    std::string configFileName() const override { return "TargetData.cfg"; }
};

class TargetEffectProxy : public KVProtoBase<ProTargetEffectCfg, ProTargetEffectFamily> {
public:
    std::string configFileName() const override { return "TargetEffectData.cfg"; }
};

class TargetShapeProxy : public KVProtoBase<ProTargetShapeCfg, ProTargetShapeFamily> {
public:
    std::string configFileName() const override { return "TargetShapeData.cfg"; }
};

/// Holds arm 1, which is built in: no file is read.
class ArmCfgProxy : public KVProtoBase<ProArmCfg, ProArmCfgFamilly> {
public:
    // Has to be defined because `ConfigBase` leaves it abstract; `loadFromConfig` does not open
    // it.
    std::string configFileName() const override { return "Dont.cfg"; }
    bool loadFromConfig() override;
};

// The rows form a plain list without keys, so `first` finds them through `group`.
class ItemEffectProxy : public ArrayProtoBase<ProItemEffect, ProItemEffFamilly> {
public:
    std::string configFileName() const override { return "ItemEffect.cfg"; }
    /// Throws if it is left without rows. That is how start-up notices that the tables are not installed.
    bool loadFromConfig() override;

    /// Null if the type has no rows.
    const ProItemEffect* first(Enum_EffectType type) const;

private:
    // Shares its rows with the table's own list. No group is empty, since a type appears only with
    // its first row.
    std::map<Enum_EffectType, std::vector<std::shared_ptr<ProItemEffect>>> group;
};

// Several rows can make up one group; a row's `GroupID` decides which, not its own id.
class RoundFactorProxy : public KVProtoBase<ProRoundFactorGCfg, ProRoundFactorGFamliy> {
public:
    using Group = std::vector<std::shared_ptr<ProRoundFactorGCfg>>;

    std::string configFileName() const override { return "RoundFactorGroup.cfg"; }
    bool loadFromConfig() override;

    /// Null for an unknown group.
    const Group* getGroup(int groupId) const;

private:
    std::map<int, Group> group;
};

// The values are row ids in the string table, so a new entry must take the id of its row:
// `TouchTip` reads row 3.
enum class StringEnum { Login = 1, TouchTip = 3 };

class StringProxy : public KVConfigBase<int, StringConfigData> {
public:
    std::string configFileName() const override { return "String.cfg"; }

    /// Empty if there is no such row.
    std::string Text(int id) const;
    std::string Text(StringEnum text) const { return Text(static_cast<int>(text)); }
};

class TargetGroupProxy : public KVProtoBase<ProTargetGroupCfg, ProTarGroupFamily> {
public:
    using Group = std::vector<std::shared_ptr<ProTargetGroupCfg>>;

    std::string configFileName() const override { return "TargetGroup.cfg"; }
    // Overridden here and not at `loadFromConfig`, so the groups follow each read through this
    // method, whichever container it fills.
    bool readFromLocalFile(const std::string& path, RowTable<ProTargetGroupCfg>& container) override;

    /// Null for an unknown group.
    const Group* getByGroup(int groupId) const;

private:
    std::map<int, Group> group;
};

class TargetScoreProxy : public KVProtoBase<ProTargetScore, ProTargetScoreFamily> {
public:
    std::string configFileName() const override { return "TargetScore.cfg"; }
    bool loadFromConfig() override;

    /// The group's scores by score index; null for an unknown group.
    const std::vector<int>* getByGroup(int groupID) const;
    // Zero for an unknown group, so it can bound a loop without a null check.
    int getByGroupCnt(int groupID) const;

private:
    // Copies of the scores, in the order of the table's rows. They do not follow a later change to
    // a row.
    std::map<int, std::vector<int>> group;
};

}  // namespace QV::Data
