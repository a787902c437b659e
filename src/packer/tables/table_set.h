#pragma once

#include <string>
#include <unordered_map>

#include "data/game_tables.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/json_rows.h"
#include "data/records/table_rows.h"

namespace packer::tables {

/// The compiled tables that rules apply to.
struct TableSet {
    std::shared_ptr<kestrix::data::GamePredata> predata = std::make_shared<kestrix::data::GamePredata>();
    kestrix::data::GameTables game;

    RowTable<ProFieldDataCfg> fields;
    RowTable<ProRoundFactorGCfg> roundFactors;
    RowTable<ProFieldShapeDataCfg> fieldShapes;
    RowTable<ProChallengeData> challenges;
    RowTable<ProTargetDataCfg> targets;
    RowTable<ProTargetGroupCfg> targetGroups;
    RowTable<ProBowCfg> bows;
    RowTable<ProCrosshairCfg> crosshairs;
    RowTable<ProArrowCfg> arrows;
    RowTable<ProItemEffect, std::string> itemEffects;
    RowTable<StringConfigData> strings;

    /// The file and line of each row, and of the tuning values, by the record's address.
    std::unordered_map<const void*, std::string> places;
};

}  // namespace packer::tables
