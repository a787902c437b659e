/*
 * Pairs each listed kind of table with the class of its rows, not of its container. The list is
 * built on the first call and then shared by reference.
 */
#include "data/records/pro_config.h"

#include "data/records/table_rows.h"

const std::vector<std::pair<OP, std::type_index>>& ProConfig::Table() {
    // The order differs from that of `OP`, and `ArmCfg` has no pair, so find a kind by its value,
    // not by its position.
    static const std::vector<std::pair<OP, std::type_index>> rowTypes = {
        {OP::FieldData, typeid(ProFieldDataCfg)},
        {OP::RoundFactorG, typeid(ProRoundFactorGCfg)},
        {OP::FieldShapeData, typeid(ProFieldShapeDataCfg)},
        {OP::TargetData, typeid(ProTargetDataCfg)},
        {OP::TargetShape, typeid(ProTargetShapeCfg)},
        {OP::TargetEffect, typeid(ProTargetEffectCfg)},
        {OP::SoundData, typeid(ProSoundCfg)},
        {OP::TargetGroup, typeid(ProTargetGroupCfg)},
        {OP::TargetScore, typeid(ProTargetScore)},
        {OP::ChallengeData, typeid(ProChallengeData)},
        {OP::BowCfg, typeid(ProBowCfg)},
        {OP::CrossFireCfg, typeid(ProCrosshairCfg)},
        {OP::ArrowCfg, typeid(ProArrowCfg)},
        {OP::ItemEffect, typeid(ProItemEffect)},
    };
    return rowTypes;
}
