/*
 * Ties the members of the table rows and of the manifest records to numbered, named fields, and
 * enum values to their names, all as compile-time constants. A field entry holds its number, its
 * name and a pointer to the member, so the member's type comes with the pointer and is not written
 * here. An enum entry holds the enum's name, the value of its first name and the names in order of
 * value. They count up without gaps: in OP's list, ItemEffect stands for 13 only while the
 * thirteen names before it stay. Code that uses a list must see its specialization first.
 */
#pragma once

#include "data/records/field.h"
#include "data/records/manifest.h"
#include "data/records/table_rows.h"

// The stored form of the binary tables and of the manifest.

template <>
inline constexpr EnumMembers kMembers<OP> = {
    "OP",
    0,
    {"FieldData", "RoundFactorG", "FieldShapeData", "TargetData", "TargetShape", "TargetEffect", "TargetGroup",
     "TargetScore", "ChallengeData", "BowCfg", "CrossFireCfg", "ArrowCfg", "ArmCfg", "ItemEffect", "SoundData"}};
// Counting starts at 1, as in the enum, so Time is 1 and Count is 2. The 0 of a fresh row has no
// name here.
template <>
inline constexpr EnumMembers kMembers<Enum_ConstraintType> = {"Enum_ConstraintType", 1, {"Time", "Count"}};
// Counting starts at 0, so a fresh row reads as "none", Power is 7 and Max, listed like the
// others, is 9.
template <>
inline constexpr EnumMembers kMembers<Enum_EffectType> = {
    "Enum_EffectType",
    0,
    {"none", "ReduceWind", "Zoom", "WinnerBonus", "CheerUpBonus", "WindBreak", "BringTargetClose", "Power",
     "AimingSpeed", "Max"}};
// Play is 1 and Max is 4. A start of 0 would shift each name by one against the enum.
template <>
inline constexpr EnumMembers kMembers<Enum_EffectDuration> = {
    "Enum_EffectDuration", 1, {"Play", "Turn", "Result", "Max"}};
template <>
inline constexpr EnumMembers kMembers<ABOperator> = {"ABOperator", 0, {"OP_MD5"}};

// The member that the rows inherit has its own list, under the base type.
template <>
inline constexpr auto kFields<ProConfig> = std::tuple{
    Field{1, "op", &ProConfig::op},
};

// The numbers start again at 1, which `op` has in ProConfig. The inherited member is not repeated
// in a row's list, so the two lists must not be merged.
template <>
inline constexpr auto kFields<ProFieldDataCfg> = std::tuple{
    Field{1, "ID", &ProFieldDataCfg::ID},
    Field{2, "RoundFactorGroupID", &ProFieldDataCfg::RoundFactorGroupID},
    Field{3, "FieldShapeID", &ProFieldDataCfg::FieldShapeID},
    Field{4, "DefaultPlayerPos", &ProFieldDataCfg::DefaultPlayerPos},
    Field{5, "Mark", &ProFieldDataCfg::Mark},
};

// TargetGroupID is a text while the six fields before it are ints; only the pointer tells them
// apart.
template <>
inline constexpr auto kFields<ProRoundFactorGCfg> = std::tuple{
    Field{1, "ID", &ProRoundFactorGCfg::ID},
    Field{2, "GroupID", &ProRoundFactorGCfg::GroupID},
    Field{3, "Round", &ProRoundFactorGCfg::Round},
    Field{4, "WindRate", &ProRoundFactorGCfg::WindRate},
    Field{5, "MinWindPower", &ProRoundFactorGCfg::MinWindPower},
    Field{6, "MaxWindPower", &ProRoundFactorGCfg::MaxWindPower},
    Field{7, "TargetGroupID", &ProRoundFactorGCfg::TargetGroupID},
};

// Each entry finds its member by pointer, so moving a member within the struct leaves its number
// alone. Changing a number here changes the stored form.
template <>
inline constexpr auto kFields<ProFieldShapeDataCfg> = std::tuple{
    Field{1, "ID", &ProFieldShapeDataCfg::ID},
    Field{2, "ResourceName", &ProFieldShapeDataCfg::ResourceName},
    Field{3, "EnvSoundName", &ProFieldShapeDataCfg::EnvSoundName},
    Field{4, "EnvParticleName", &ProFieldShapeDataCfg::EnvParticleName},
    Field{5, "AttendAnim", &ProFieldShapeDataCfg::AttendAnim},
    Field{6, "LoadMethod", &ProFieldShapeDataCfg::LoadMethod},
};

// There is no field 7: PosZ is 6 and CtrlAniFileName, though seventh in the list, is 8. The
// numbers must therefore not be taken from the place in the tuple, nor the gap closed.
template <>
inline constexpr auto kFields<ProTargetDataCfg> = std::tuple{
    Field{1, "ID", &ProTargetDataCfg::ID},
    Field{2, "ResourceName", &ProTargetDataCfg::ResourceName},
    Field{3, "Life", &ProTargetDataCfg::Life},
    Field{4, "PosX", &ProTargetDataCfg::PosX},
    Field{5, "PosY", &ProTargetDataCfg::PosY},
    Field{6, "PosZ", &ProTargetDataCfg::PosZ},
    Field{8, "CtrlAniFileName", &ProTargetDataCfg::CtrlAniFileName},
    Field{9, "Attrib", &ProTargetDataCfg::Attrib},
    Field{10, "CtrlAniStartDelay", &ProTargetDataCfg::CtrlAniStartDelay},
    Field{11, "Child", &ProTargetDataCfg::Child},
    Field{12, "cNode", &ProTargetDataCfg::cNode},
    Field{13, "Material", &ProTargetDataCfg::Material},
    Field{14, "Hit", &ProTargetDataCfg::Hit},
    Field{15, "Death", &ProTargetDataCfg::Death},
    Field{16, "CtrlAniSpeed", &ProTargetDataCfg::CtrlAniSpeed},
    Field{17, "Scale", &ProTargetDataCfg::Scale},
    Field{18, "DieRule", &ProTargetDataCfg::DieRule},
    Field{19, "ReID", &ProTargetDataCfg::ReID},
};

// LoadMethod is 10 here and 6 in ProFieldShapeDataCfg: a number has meaning only within its own
// type.
template <>
inline constexpr auto kFields<ProTargetShapeCfg> = std::tuple{
    Field{1, "ID", &ProTargetShapeCfg::ID},
    Field{2, "ResourceName", &ProTargetShapeCfg::ResourceName},
    Field{3, "ScoreCenterNodeName", &ProTargetShapeCfg::ScoreCenterNodeName},
    Field{4, "EventNodeName", &ProTargetShapeCfg::EventNodeName},
    Field{5, "ArrowRootNodeName", &ProTargetShapeCfg::ArrowRootNodeName},
    Field{6, "Width", &ProTargetShapeCfg::Width},
    Field{7, "Height", &ProTargetShapeCfg::Height},
    Field{8, "AssetName", &ProTargetShapeCfg::AssetName},
    Field{9, "HitDeathNode", &ProTargetShapeCfg::HitDeathNode},
    Field{10, "LoadMethod", &ProTargetShapeCfg::LoadMethod},
};

// All fields but ID are texts, so two swapped pointers would still compile and put one sound or
// effect under another's number. Number, name and pointer belong together.
template <>
inline constexpr auto kFields<ProTargetEffectCfg> = std::tuple{
    Field{1, "ID", &ProTargetEffectCfg::ID},
    Field{2, "ActivateEffName", &ProTargetEffectCfg::ActivateEffName},
    Field{3, "ActivateSoundName", &ProTargetEffectCfg::ActivateSoundName},
    Field{4, "DeathEffName", &ProTargetEffectCfg::DeathEffName},
    Field{5, "DeathSoundName", &ProTargetEffectCfg::DeathSoundName},
    Field{6, "HitEffRing", &ProTargetEffectCfg::HitEffRing},
    Field{7, "HitEffName", &ProTargetEffectCfg::HitEffName},
    Field{8, "HitBaseSoundName", &ProTargetEffectCfg::HitBaseSoundName},
    Field{9, "HitSoundName", &ProTargetEffectCfg::HitSoundName},
};

// `Key()` returns ID, so rows that share a GroupID stay apart in a table by their ID.
template <>
inline constexpr auto kFields<ProTargetGroupCfg> = std::tuple{
    Field{1, "ID", &ProTargetGroupCfg::ID},
    Field{2, "GroupID", &ProTargetGroupCfg::GroupID},
    Field{3, "TargetID", &ProTargetGroupCfg::TargetID},
};

// The score index of an area is not among these fields. It follows from the row's place in its
// group, so the order of the stored rows carries meaning too.
template <>
inline constexpr auto kFields<ProTargetScore> = std::tuple{
    Field{1, "ID", &ProTargetScore::ID},
    Field{2, "GroupID", &ProTargetScore::GroupID},
    Field{3, "Score", &ProTargetScore::Score},
};

// ConstraintType is the only enum here and uses the names that start at 1. Condition packs three
// scores into one text, so a change to its layout does not show in this list.
template <>
inline constexpr auto kFields<ProChallengeData> = std::tuple{
    Field{1, "ID", &ProChallengeData::ID},
    Field{2, "FieldID", &ProChallengeData::FieldID},
    Field{3, "ObjectID", &ProChallengeData::ObjectID},
    Field{4, "Title_Base_Desc", &ProChallengeData::Title_Base_Desc},
    Field{5, "Title_Sub_Desc", &ProChallengeData::Title_Sub_Desc},
    Field{6, "Title_Pre_Image", &ProChallengeData::Title_Pre_Image},
    Field{7, "Mission_Desc", &ProChallengeData::Mission_Desc},
    Field{8, "StageImageAssetID", &ProChallengeData::StageImageAssetID},
    Field{9, "ClearDesc", &ProChallengeData::ClearDesc},
    Field{10, "DecStaminaCnt", &ProChallengeData::DecStaminaCnt},
    Field{11, "ConstraintType", &ProChallengeData::ConstraintType},
    Field{12, "ConstraintValue", &ProChallengeData::ConstraintValue},
    Field{13, "Condition", &ProChallengeData::Condition},
    Field{14, "Reward_ID_1", &ProChallengeData::Reward_ID_1},
};

// Fields 6 to 13 are floats in pairs, the minimum before the maximum and X before Y: 6 and 7 bound
// X for Move, 10 and 11 bound X for Fps.
template <>
inline constexpr auto kFields<ProBowCfg> = std::tuple{
    Field{1, "ID", &ProBowCfg::ID},
    Field{2, "ResourceName", &ProBowCfg::ResourceName},
    Field{3, "SkinName", &ProBowCfg::SkinName},
    Field{4, "CrosshairDummyName", &ProBowCfg::CrosshairDummyName},
    Field{5, "ArrowNodeName", &ProBowCfg::ArrowNodeName},
    Field{6, "MoveMinX", &ProBowCfg::MoveMinX},
    Field{7, "MoveMaxX", &ProBowCfg::MoveMaxX},
    Field{8, "MoveMinY", &ProBowCfg::MoveMinY},
    Field{9, "MoveMaxY", &ProBowCfg::MoveMaxY},
    Field{10, "FpsMinX", &ProBowCfg::FpsMinX},
    Field{11, "FpsMaxX", &ProBowCfg::FpsMaxX},
    Field{12, "FpsMinY", &ProBowCfg::FpsMinY},
    Field{13, "FpsMaxY", &ProBowCfg::FpsMaxY},
};

// This type goes with `OP::CrossFireCfg`; OP's list has no name with "Crosshair" in it.
template <>
inline constexpr auto kFields<ProCrosshairCfg> = std::tuple{
    Field{1, "ID", &ProCrosshairCfg::ID},
    Field{2, "ResourceName", &ProCrosshairCfg::ResourceName},
    Field{3, "SkinName", &ProCrosshairCfg::SkinName},
    Field{4, "AimNodeName", &ProCrosshairCfg::AimNodeName},
};

// ProArmCfg, the next row type, has no list, in keeping with its table having no file.
template <>
inline constexpr auto kFields<ProArrowCfg> = std::tuple{
    Field{1, "ID", &ProArrowCfg::ID},
    Field{2, "ResourceName", &ProArrowCfg::ResourceName},
    Field{3, "SkinName", &ProArrowCfg::SkinName},
    Field{4, "HeadNodeName", &ProArrowCfg::HeadNodeName},
    Field{5, "HeadTailName", &ProArrowCfg::HeadTailName},
    Field{6, "CenterNodeName", &ProArrowCfg::CenterNodeName},
};

// ID is a text here and an int in the other rows listed. In a fresh row EffectType is "none",
// while EffectDuration holds 0, which has no name.
template <>
inline constexpr auto kFields<ProItemEffect> = std::tuple{
    Field{1, "ID", &ProItemEffect::ID},
    Field{2, "EffectType", &ProItemEffect::EffectType},
    Field{3, "EffectDisplayDesc", &ProItemEffect::EffectDisplayDesc},
    Field{4, "Value", &ProItemEffect::Value},
    Field{5, "Gauge", &ProItemEffect::Gauge},
    Field{6, "EffectDuration", &ProItemEffect::EffectDuration},
};

// The names follow the spelling of the members exactly, here in lower case.
template <>
inline constexpr auto kFields<ProSoundCfg> = std::tuple{
    Field{1, "ID", &ProSoundCfg::ID},
    Field{2, "name", &ProSoundCfg::name},
    Field{3, "vol", &ProSoundCfg::vol},
};

// "Op" has a capital here, unlike the "op" of ProConfig.
template <>
inline constexpr auto kFields<ProABManifest> = std::tuple{
    Field{1, "Op", &ProABManifest::Op},
};

template <>
inline constexpr auto kFields<ProAB_Item> = std::tuple{
    Field{1, "name", &ProAB_Item::name},
    Field{2, "md5", &ProAB_Item::md5},
};
